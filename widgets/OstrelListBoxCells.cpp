// OstrelListBoxCells.cpp: the list box adapter's cells: drawing a cell's check box, image and
// text, setting a sub-item's cell, and measuring cells, columns and items.
#include "widgets/OstrelListBox.h"

#include "core/HostString.h"
#include "core/Ostrel_UIPen.h"
#include "elements/ListItemElement.h"
#include "graphics/UIImage.h"
#include "model/ElementBase.h"
#include "model/PropertyIds.h"
#include "model/UIWidgetGState.h"
#include "moxui/skins/SkinManager.h"
#include "moxui/ui/Theme.h"
#include "qvcore/LiveArray.h"

#include <algorithm>

namespace Trelis {

namespace {

constexpr float kCellGap = 2.0f;    // between the cell's edge, check box, image and text
constexpr float kNodeMargin = 4.0f; // a node is centred only in rows taller than it plus this
// Both text extras are added before the cast to unsigned drops the fraction: a string measured as
// 40.6 by 13.2 gives a cell of 48 by 17.
constexpr double kTextExtraWidth = 8.0;
constexpr double kTextExtraHeight = 4.0;
// A 16 by 16 image therefore adds 18 to a cell's width and asks for a height of at least 20.
constexpr unsigned kImageExtraWidth = 2;
constexpr unsigned kImageExtraHeight = 4;
// An empty column's width: this plus 4 (2 for the last with headers, 0 without headers).
constexpr double kEmptyColumnBase = 5.0;

// Gives null for a value that holds no object. No reference is taken here, so use the result only
// while the variant is still in scope.
const UIImage* imageOf(const QvCore::Variant& value) {
    QvCore::LiveObject* object = value.getLiveObject();
    return object ? static_cast<const UIImage*>(object->getAs(UIImage::kInterfaceID)) : nullptr;
}

// Read once, when this namespace's constants are initialised. Only the measuring code uses it;
// drawCell goes by the rectangle of the box itself.
const float kCheckSize = moxui::controls::UI_Checkbox::GetDefaultCheckSize();

} // namespace

// ---- Drawing ----

void OstrelListBox::drawCell(inkrig::Inkrig& context, TreeRowP row, unsigned column,
                             moxui::ui::RectT<float> rect) {
    // Works from left to right: the check box and image are placed in the cell's view, their
    // widths add up in offset, and the text is drawn in what remains of rect.
    bool disabled = !mControl->UI_IsEnabled();
    const RowEntry* entry = entryOf(row.get());
    // This also guards the index into cellTexts used for the text at the end, so the cell's text
    // must have been stored in the row's entry beforehand.
    if (!entry || column >= entry->cellTexts.size()) return;
    IFrameWidget& item = *entry->itemWidget;
    // Without a cell view, the text is still drawn, in the unshifted rectangle, and only the
    // control's own enabled state picks its colour.
    if (moxui::ui::UI_Container* cell = row->GetCellView(column)) {
        float offset = 0;
        const float height = mControl->GetRowHeight();
        if (column == 0)
            if (const CheckboxP box = item.getItemCheckbox()) {
                // Nodes join the cell when it is first drawn. The search keeps later draws from
                // adding the same node again.
                if (cell->ChildFind(box) == cell->ChildEnd()) cell->ChildPushBack(box);
                box->UI_Show(true);
                moxui::ui::RectT<float> r = box->UI_GetLocalRectF(false);
                offset = r.width + kCellGap;
                // For a row of 24 and a box of 13, 24 exceeds 17, so y is 1 + 7 / 2 = 4.5. In a
                // lower row the box keeps the rectangle it already has.
                if (height > r.height + kNodeMargin) {
                    r.x = kCellGap;
                    r.y = 1.0f + (height - (r.height + kNodeMargin)) * 0.5f;
                    box->UI_SetLocalRectF(r);
                }
            }
        StaticImageP image;
        int width = 0, imageHeight = 0;
        item.getCellImage(static_cast<int>(column), image, width, imageHeight);
        if (image) {
            if (cell->ChildFind(image) == cell->ChildEnd()) cell->ChildPushBack(image);
            image->UI_Show(true);
            const float h = static_cast<float>(imageHeight);
            // A row of 30 with an image of 16 gives (30 - 20) / 2 + 2 = 7. A row of exactly 20 is
            // not taller than image plus margin, so y is just the gap of 2.
            const float y = height > h + kNodeMargin
                                ? (height - (h + kNodeMargin)) * 0.5f + kCellGap
                                : kCellGap;
            image->UI_SetLocalRectF({offset + kCellGap, y, static_cast<float>(width), h});
            // With a box 13 wide, offset was 15 and the image began at 17. A width of 16 now makes
            // it 33, the image's right edge, where the text's rectangle starts.
            offset += static_cast<float>(width) + kCellGap;
        }
        // The rectangle was passed by value, so the shift does not reach the caller.
        rect.x += offset;
        disabled = disabled || !item.getEnabled();
    }
    unsigned colorID = disabled ? moxui::skins::GetDefaultTextDisabledColorID()
                                : moxui::skins::GetDefaultTextColorID();
    // The element's own pen replaces the default colour only if it is an Ostrel_UIPen that can
    // report a colour. Otherwise the theme colour chosen above stays.
    auto* pen = dynamic_cast<Ostrel_UIPen*>(getGState().getForegroundColor(!disabled));
    UIWidgetGraphicsInterface::Color penColor;
    if (pen && pen->getColor(penColor)) colorID = pen->getHostColorId();
    if (const moxui::ui::Theme* theme = mControl->GetTheme())
        Tree::DrawCellString(context, *theme, rect, toHostString(entry->cellTexts[column]), colorID,
                             moxcore::utility::WString());
}

// ---- Cells of sub-items ----

void OstrelListBox::setRowCellText(TreeRowP row, const QvCore::String& text, int column) {
    RowEntry* entry = entryOf(row.get());
    // The sign is tested before the cast, since a negative column cast to unsigned would become a
    // huge index.
    if (!entry || column < 0 || static_cast<unsigned>(column) >= entry->cellTexts.size()) return;
    entry->cellTexts[static_cast<unsigned>(column)] = text;
    unsigned width = 0, height = 0;
    measureCellContent(text, nullptr, width, height);
    ensureCellSize(width, height, static_cast<unsigned>(column));
}

// The image is not stored in the row's entry: it is measured here together with the stored text,
// and the redraw makes drawCell ask the item for its image again.
void OstrelListBox::setRowCellImage(TreeRowP row, UIImage* image, int column) {
    const RowEntry* entry = entryOf(row.get());
    if (!entry || column < 0 || static_cast<unsigned>(column) >= entry->cellTexts.size()) return;
    unsigned width = 0, height = 0;
    measureCellContent(entry->cellTexts[static_cast<unsigned>(column)], image, width, height);
    ensureCellSize(width, height, static_cast<unsigned>(column));
    mControl->UI_Invalidate();
}

// ---- Measuring ----

void OstrelListBox::ensureCellSize(unsigned width, unsigned height, unsigned column) {
    // Sizes only grow here, so a shorter text or smaller image never narrows a column. The row
    // height is one value for the whole control, so one tall cell raises it for all rows.
    if (static_cast<float>(width) > mControl->GetColumnWidth(column))
        mControl->SetColumnWidth(column, static_cast<float>(width));
    if (static_cast<float>(height) > mControl->GetRowHeight())
        mControl->SetRowHeight(static_cast<float>(height));
}

void OstrelListBox::measureCellText(const QvCore::String& text, unsigned& width, unsigned& height,
                                    const TreeRowP& row) const {
    double textWidth = 0, textHeight = 0;
    // The cast is needed because getGState is not const, while the measuring methods are.
    const_cast<OstrelListBox*>(this)->getGState().measureString(text, textWidth, textHeight, false);
    width = static_cast<unsigned>(textWidth + kTextExtraWidth);
    height = static_cast<unsigned>(textHeight + kTextExtraHeight);
    // Only first-column text is measured with a row, as that is where the tree indents. Callers
    // that pass null get the bare text width.
    if (row) width += static_cast<unsigned>(mControl->GetRowHierarchyIndent(row));
}

void OstrelListBox::measureCellContent(const QvCore::String& text, const UIImage* image,
                                       unsigned& width, unsigned& height) const {
    width = height = 0;
    // An empty cell stays at 0 by 0, without the text extras. measureColumns relies on that to
    // recognise a column with nothing in it.
    if (text.isEmpty() && !image) return;
    measureCellText(text, width, height, nullptr);
    if (!image) return;
    int imageWidth = 0, imageHeight = 0;
    image->getSize(imageWidth, imageHeight, 0);
    // An image without width counts as none, and the cell keeps the size of its text. With an
    // image but an empty text, the text extras are still included.
    if (imageWidth == 0) return;
    width += static_cast<unsigned>(imageWidth) + kImageExtraWidth;
    height = std::max(height, static_cast<unsigned>(imageHeight) + kImageExtraHeight);
}

void OstrelListBox::measureFirstColumn(ElementBase& item, unsigned& width, unsigned& height) const {
    width = height = 0;
    QvCore::Variant value;
    item.get(kWzProperty_Text, value);
    if (value.isDefined()) measureCellText(value.toString(), width, height, rowOf(item));
    item.get(kWzProperty_Checked, value);
    // Being defined is what counts, not the value: an unchecked item needs room for its box too. A
    // check size of 13 adds 15 to the width and asks for a height of 17.
    if (value.isDefined()) {
        width += static_cast<unsigned>(kCheckSize + kCellGap);
        height = std::max(height, static_cast<unsigned>(kCheckSize + kNodeMargin));
    }
    item.get(kWzProperty_Icon, value);
    if (const UIImage* image = imageOf(value)) {
        int imageWidth = 0, imageHeight = 0;
        image->getSize(imageWidth, imageHeight, 0);
        if (imageWidth != 0) {
            width += static_cast<unsigned>(imageWidth) + kImageExtraWidth;
            height = std::max(height, static_cast<unsigned>(imageHeight) + kImageExtraHeight);
        }
    }
}

void OstrelListBox::measureColumns(ElementBase& item, std::vector<unsigned>& widths,
                                   unsigned& height) const {
    widths.assign(mNumberOfColumns, 0);
    height = 0;
    QvCore::Variant columns;
    const_cast<OstrelListBox*>(this)->getElement().get(kWzProperty_Columns, columns);
    QvCore::LiveObject* columnsObject = columns.getLiveObject();
    // Without a columns object, the whole item is measured as column 0 and any other widths stay
    // 0. Writing widths[0] requires mNumberOfColumns to be at least 1.
    if (!columnsObject) {
        measureFirstColumn(item, widths[0], height);
        return;
    }
    QvCore::Variant preferred, titles;
    columnsObject->get(kWzProperty_ColumnPreferredWidths, preferred);
    columnsObject->get(kWzProperty_ColumnTitles, titles);
    auto* preferredArray = dynamic_cast<QvCore::LiveArray*>(preferred.getLiveObject());
    auto* titleArray = dynamic_cast<QvCore::LiveArray*>(titles.getLiveObject());
    const auto* listItem = dynamic_cast<const ListItemElement*>(&item);
    for (unsigned c = 0; c < mNumberOfColumns; ++c) {
        unsigned width = 0, cellHeight = 0;
        QvCore::Variant fixed;
        if (preferredArray && c < preferredArray->getLength())
            preferredArray->getByIndex(c, fixed, nullptr);
        // A missing, non-numeric or negative preferred width means the column is measured. Zero
        // counts as fixed and gives a column of no width.
        const bool isFixed = fixed.isNumber() && fixed.getInteger() >= 0;
        if (c == 0) {
            measureFirstColumn(item, width, cellHeight);
        } else if (listItem && c - 1 < static_cast<unsigned>(listItem->getSubItems().length())) {
            // Column 0 is the item itself, so column c shows sub-item c - 1. An entry that holds
            // no object leaves text and image undefined and measures as empty.
            QvCore::LiveObject* subItem =
                listItem->getSubItems()[static_cast<int>(c - 1)].getLiveObject();
            QvCore::Variant text, image;
            if (subItem) {
                subItem->get(kWzProperty_Text, text);
                subItem->get(kWzProperty_Icon, image);
            }
            measureCellContent(text.isDefined() ? text.toString() : QvCore::String(),
                               imageOf(image), width, cellHeight);
        }
        // The cell was measured even for a fixed column, because its height still counts towards
        // the row.
        if (isFixed) {
            widths[c] = static_cast<unsigned>(fixed.getInteger());
        } else {
            QvCore::Variant title;
            if (mShowHeaders && titleArray && c < titleArray->getLength())
                titleArray->getByIndex(c, title, nullptr);
            if (mShowHeaders && title.isDefined() && !title.toString().isEmpty()) {
                unsigned titleWidth = 0, titleHeight = 0;
                measureCellContent(title.toString(), nullptr, titleWidth, titleHeight);
                if (titleWidth > width) {
                    width = titleWidth;
                    cellHeight = std::max(cellHeight, titleHeight);
                }
            }
            // Reached only when neither the cell nor a title gave any width, so a column without a
            // fixed width never ends up at zero.
            if (width == 0) {
                const double base = !mShowHeaders ? 0.0 : (c + 1 == mNumberOfColumns ? 2.0 : 4.0);
                width = static_cast<unsigned>(base + kEmptyColumnBase);
            }
            widths[c] = width;
        }
        height = std::max(height, cellHeight);
    }
}

void OstrelListBox::itemGetPreferredSize(ElementBase& item, unsigned& width,
                                         unsigned& height) const {
    // The item is as wide as all its columns together and as high as its highest cell.
    std::vector<unsigned> widths;
    measureColumns(item, widths, height);
    width = 0;
    for (unsigned w : widths)
        width += w;
}

} // namespace Trelis
