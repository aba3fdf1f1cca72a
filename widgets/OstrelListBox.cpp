// OstrelListBox.cpp: the list box and tree view adapter: creation, the header row, rows added
// and removed by the item widgets, selection, item states and the host tree's callbacks.
#include "widgets/OstrelListBox.h"

#include "core/HostString.h"
#include "elements/ListBoxElement.h"
#include "elements/ListItemElement.h"
#include "model/ElementBase.h"
#include "model/ErrorCodes.h"
#include "model/LiveObjectRef.h"
#include "model/PropertyIds.h"
#include "model/RuntimeError.h"
#include "model/UIWidgetListItemGState.h"
#include "model/UIWidgetListItemInterface.h"
#include "moxui/skins/SkinManager.h"
#include "qvcore/LiveArray.h"

#include <boost/make_shared.hpp>

#include <algorithm>

namespace Trelis {

using moxui::controls::UI_MultiColumnTreeHeaderRow;
using moxui::controls::UI_MultiColumnTreeRow;

namespace {

constexpr float kStartSize = 4.0f; // row height and column widths grow from here
constexpr float kTreeIndent = 10.0f;
constexpr int kSpinnerAlignment = 1;
constexpr unsigned kMinimumSize = 4;
constexpr unsigned kFrameExtraWidth = 4;
constexpr unsigned kFrameExtraHeight = 15;

// Null for a null object or one without the ElementBase interface; callers test for it.
ElementBase* elementOf(QvCore::LiveObject* object) {
    return object ? static_cast<ElementBase*>(object->getAs(ElementBase::kInterfaceID)) : nullptr;
}

} // namespace

// ---- Creation ----

UIWidget* OstrelListBox::newWidget(ElementBase& element, void* hostObject) {
    if (hostObject) throw RuntimeError(kErrNoPlatformObject);
    QvCore::Variant type;
    // The type property may hold something other than a string, so isString is asked before
    // getString. Anything but "treeview" makes a list box.
    element.get(kWzProperty_Type, type);
    return new OstrelListBox(element, type.isString() && type.getString() == "treeview");
}

OstrelListBox::OstrelListBox(ElementBase& element, bool treeMode)
    : OstrelWidgetCommons(element), mTreeMode(treeMode),
      mListSelf(std::make_shared<OstrelListBox*>(this)) {
    mControl = new Tree(1, Tree::GetDefaultRowHeight());
    attachControl(true);
    mControl->Init(0);
    mControl->SetWantsKeyboardFocus(true);
    if (!mTreeMode) {
        const std::uint32_t flags = element.getCreationFlags();
        mMultiselect = (flags & ListBoxElement::kCreatedMultiSelect) != 0;
        mShowHeaders = (flags & ListBoxElement::kCreatedWithHeaders) != 0;
        // The element's own count, which also gave every item its sub-items.
        const auto* listBox = dynamic_cast<ListBoxElement*>(&element);
        // Without the flag, or when the element is no ListBoxElement, the list keeps its single
        // column.
        if ((flags & ListBoxElement::kCreatedWithColumns) && listBox) {
            // A count of 0 or less becomes 1. Each row's cellTexts has one text per column, and
            // itemSetText writes to index 0 without a test, so there has to be at least one
            // column.
            mNumberOfColumns = static_cast<unsigned>(std::max(listBox->getColumnCount(), 1));
            mControl->SetNumberOfColumns(mNumberOfColumns);
            for (unsigned column = 0; column < mNumberOfColumns; ++column)
                mControl->SetColumnWidth(column, kStartSize);
        }
    } else {
        // A tree view reads no creation flags: it keeps one column, single selection and no header
        // row.
        mAllowChildren = true;
        mControl->SetDefaultHierarchyIndent(kTreeIndent);
        mControl->SetSpinnerAlignment(kSpinnerAlignment);
    }
    mControl->SetAllowChildren(mAllowChildren);
    mControl->SetSupportMultipleSelections(mMultiselect);
    mControl->SetSupportNoneSelected(true);
    mControl->SetSnapRowsOnThumbScroll(true);
    mControl->SetRowHeight(kStartSize);
    // Column 0 gets its starting width here for lists without the columns flag and for trees,
    // which the loop above does not reach.
    mControl->SetColumnWidth(0, kStartSize);
    // Comes after the column count is settled, since the header is filled up to mNumberOfColumns.
    if (mShowHeaders) buildHeaderRow();
    installTreeCallbacks();
    // Set last: a selection change the host reports during the setup is dropped by
    // onSelectionChanged.
    mNotifyEnabled = true;
}

OstrelListBox::~OstrelListBox() {
    *mListSelf = nullptr;
}

void OstrelListBox::installTreeCallbacks() {
    using namespace moxui::controls;
    // Each callback holds a copy of the slot, which outlives the widget if the host keeps the
    // callback longer. The destructor puts null into it, and the callbacks test for that before
    // each use.
    const std::shared_ptr<OstrelListBox*> self = mListSelf;
    mControl->SetDrawCellOfRowCallback(boost::make_shared<DrawCellOfRowFunction>(
        [self](inkrig::Inkrig& context, UI_MultiColumnTreeRowP row, unsigned column,
               moxui::ui::RectT<float> rect) {
            if (*self) (*self)->drawCell(context, std::move(row), column, rect);
        }));
    // The rows passed by the host are not used; the selection is read back from the widget
    // instead, which leaves out disabled items.
    mControl->SetRowsSelectionChangedCallback(boost::make_shared<RowsSelectionChangedFunction>(
        [self](const std::vector<UI_MultiColumnTreeRowP>&) {
            if (*self) (*self)->onSelectionChanged();
        }));
    mControl->SetRowDoubleClickedCallback(boost::make_shared<RowDoubleClickedFunction>(
        [self](UI_MultiColumnTreeRowP, moxui::ui::PointT<float>, unsigned, unsigned) {
            if (*self) (*self)->onRowDoubleClicked();
        }));
    mControl->SetRowOpenStateChangedCallback(boost::make_shared<RowOpenStateChangedFunction>(
        [self](UI_MultiColumnTreeRowP row, bool open) {
            if (*self) (*self)->onRowOpenStateChanged(row, open);
        }));
}

void OstrelListBox::buildHeaderRow() {
    if (!mHeaderRow) mHeaderRow = new UI_MultiColumnTreeHeaderRow(*mControl); // the tree's
    QvCore::Variant columns;
    getElement().get(kWzProperty_Columns, columns);
    QvCore::LiveObject* columnsObject = columns.getLiveObject();
    // Without a columns object the header row exists but has no names, and mHeaderWidth stays 0.
    if (!columnsObject) return;
    mHeaderRow->ShowSortIndicator(false);
    mHeaderRow->SetAllowUserColumnMove(false);
    QvCore::Variant titles, widths;
    columnsObject->get(kWzProperty_ColumnTitles, titles);
    columnsObject->get(kWzProperty_ColumnPreferredWidths, widths);
    auto* titleArray = dynamic_cast<QvCore::LiveArray*>(titles.getLiveObject());
    auto* widthArray = dynamic_cast<QvCore::LiveArray*>(widths.getLiveObject());
    if (!titleArray) return;
    // The shorter of the two counts ends the loop: with three columns and two titles the third
    // column gets no name and adds nothing to mHeaderWidth.
    for (unsigned i = 0; i < mNumberOfColumns && i < titleArray->getLength(); ++i) {
        QvCore::Variant title, preferred;
        titleArray->getByIndex(i, title, nullptr);
        // The host's number for the column at this position; the name and the width are set by it
        // and not by i.
        const unsigned column = mHeaderRow->GetColumnAt(i);
        mHeaderRow->SetColumnName(column, toHostString(title.toString()));
        if (widthArray) widthArray->getByIndex(i, preferred, nullptr);
        unsigned width = 0, height = 0;
        // A preferred width of 0 is taken as given. A negative one, a value that is no number or a
        // missing widths array leads to measuring the title.
        if (preferred.isNumber() && preferred.getInteger() >= 0)
            width = static_cast<unsigned>(preferred.getInteger());
        else
            measureCellText(title.toString(), width, height, nullptr);
        mHeaderRow->SetColumnWidth(column, static_cast<float>(width));
        // One more is counted for each column: widths of 50 and 70 give 51 + 71 = 122.
        // getFrameSize uses the sum as the least width of the frame.
        mHeaderWidth += width + 1;
    }
}

// ---- UIWidget ----

void* OstrelListBox::getInterface(int id) {
    // The cast picks the UIWidgetListInterface part of this object. That part lies at another
    // address than the first base, and the void pointer returned can carry no type to correct it
    // later.
    if (id == kListInterface) return static_cast<UIWidgetListInterface*>(this);
    return OstrelWidgetCommons::getInterface(id);
}

void OstrelListBox::getMinimumSize(unsigned& width, unsigned& height) {
    width = kMinimumSize;
    height = kMinimumSize;
}

void OstrelListBox::getFrameExtra(unsigned& width, unsigned& height) {
    width = kFrameExtraWidth;
    const int rows = mControl->CountRows(false);
    // Five rows give 15 + 4 = 19 and a single row gives 15. The test keeps an empty list at 15
    // too, where 0 - 1 would turn into a huge unsigned number.
    height = kFrameExtraHeight + static_cast<unsigned>(rows > 0 ? rows - 1 : 0);
}

void OstrelListBox::getFrameSize(unsigned width, unsigned height, unsigned& frameWidth,
                                 unsigned& frameHeight) {
    unsigned extraWidth = 0, extraHeight = 0;
    // Both this and getMinimumSize are virtual, so a derived class's values enter the sum.
    getFrameExtra(extraWidth, extraHeight);
    frameWidth = width + extraWidth;
    frameHeight = height + extraHeight;
    // Content of 100 x 80 with five rows makes a frame of 104 x 99. A header 122 wide and 20 high
    // raises that to 122 x 118, as the header adds its height less one.
    if (mShowHeaders && mHeaderRow) {
        frameWidth = std::max(frameWidth, mHeaderWidth);
        frameHeight += static_cast<unsigned>(mHeaderRow->GetDesiredHeight()) - 1;
    }
    unsigned minimumWidth = 0, minimumHeight = 0;
    getMinimumSize(minimumWidth, minimumHeight);
    frameWidth = std::max(frameWidth, minimumWidth);
    frameHeight = std::max(frameHeight, minimumHeight);
}

void OstrelListBox::doNotifyWithDetails(const QvCore::String& eventName,
                                        const QvCore::Array& details) {
    if (eventName != "onChange")
        return OstrelWidgetCommons::doNotifyWithDetails(eventName, details);
    LiveObjectRef keep(&getElement()); // the script's handler may drop the last reference
    // The stored selection is emptied and then read from the widget again. The event follows only
    // if that second update returns true.
    uiElementUpdateProperty(kWzProperty_Selection, QvCore::Variant());
    if (uiElementUpdatePropertyFromWidget(kWzProperty_Selection)) uiElementNotifyEvent(eventName);
}

// ---- Colours ----

void OstrelListBox::applyForegroundColor(Color, bool enabled) {
    // The colour passed in is not used: the text takes the skin's colour for enabled or disabled
    // text.
    mControl->SetTextColorID(enabled ? moxui::skins::GetDefaultTextColorID()
                                     : moxui::skins::GetDefaultTextDisabledColorID());
}

void OstrelListBox::applyBackgroundColor(Color, bool) {
    mControl->SetBackgroundColorID(moxui::skins::GetContentBackgroundColorID());
}

// ---- Rows and their items ----

IFrameWidget* OstrelListBox::widgetOf(ElementBase& item) {
    // Null when the item has no widget or one that is no IFrameWidget, so callers test the result
    // before using it.
    return dynamic_cast<IFrameWidget*>(item.getWidget());
}

IFrameWidget::TreeRowP OstrelListBox::rowOf(ElementBase& item) {
    IFrameWidget* widget = widgetOf(item);
    return widget ? widget->getHostTreeRow() : nullptr;
}

// Looks up without adding: null means that the list does not hold the row, and the callers then
// leave it alone.
OstrelListBox::RowEntry* OstrelListBox::entryOf(const UI_MultiColumnTreeRow* row) {
    const auto found = mRowTable.find(row);
    return found != mRowTable.end() ? &found->second : nullptr;
}

const OstrelListBox::RowEntry* OstrelListBox::entryOf(const UI_MultiColumnTreeRow* row) const {
    const auto found = mRowTable.find(row);
    return found != mRowTable.end() ? &found->second : nullptr;
}

// An item without a usable widget counts as disabled.
bool OstrelListBox::itemEnabled(ElementBase& item) const {
    IFrameWidget* widget = widgetOf(item);
    return widget && widget->getEnabled();
}

void OstrelListBox::itemAdded(UIWidget& itemWidget, int index) {
    auto* item = dynamic_cast<IFrameWidget*>(&itemWidget);
    if (!item) return;
    // Taken before the insertion, because the new row may shift the rows; at the end the list
    // scrolls to the row at this index.
    const int firstVisible = mControl->GetFirstVisibleOpenedRowIndex();
    // The tree is disabled while rows are inserted and gets its former state back afterwards, so a
    // list that was disabled stays so.
    const bool wasEnabled = mControl->UI_IsEnabled();
    mControl->UI_SetDisabled(true);
    const TreeRowP row = item->getHostTreeRow();
    TreeRowP parentRow;
    auto* parent = dynamic_cast<ListItemElement*>(itemWidget.getElement().getParent());
    // A row is nested only in a tree and only under an item of node kind that has a row itself.
    // Otherwise parentRow stays null and the row goes to the top level.
    if (mTreeMode && parent && parent->getItemKind() == ListItemElement::kNode)
        parentRow = rowOf(*parent);
    // Index 0 goes before the first row: no row is named to insert after.
    if (parentRow) {
        // An index at or past the number of children appends. Otherwise the row before the place
        // is named: index 2 of five children inserts after child row 1.
        if (index >= parentRow->CountChildRows())
            mControl->AppendRow(row, parentRow, false);
        else
            mControl->InsertRow(row, parentRow,
                                index > 0 ? TreeRowP(parentRow->GetChildRow(index - 1)) : nullptr,
                                false, false);
        mControl->CloseRow(parentRow); // adding a child closes its node
        // Closing the row changed what the parent's expanded property should say, so the stored
        // value is dropped. The widget can't be null here, since parentRow came from it.
        widgetOf(*parent)->uiElementInvalidateProperty(kWzProperty_Expanded);
    } else if (index >= mControl->CountRows(false)) {
        mControl->AppendRow(row, nullptr, false);
    } else {
        mControl->InsertRow(row, nullptr, index > 0 ? mControl->GetRow(index - 1) : nullptr, false,
                            false);
    }
    // The table is keyed by the row's address. The entry is made after the insertion, so a
    // callback for this row before this point finds none. A row added again gets empty texts, one
    // per column.
    RowEntry& entry = mRowTable[row.get()];
    entry.itemWidget = item;
    entry.cellTexts.assign(mNumberOfColumns, QvCore::String());
    mControl->UI_SetEnabled(wasEnabled);
    // A negative index means there was no visible row to return to.
    if (firstVisible >= 0)
        mControl->ScrollRowIntoView(mControl->GetVisibleRow(firstVisible), true, 0);
}

void OstrelListBox::itemRemoved(UIWidget& itemWidget, bool) {
    auto* item = dynamic_cast<IFrameWidget*>(&itemWidget);
    const TreeRowP row = item ? item->getHostTreeRow() : nullptr;
    if (!row) return;
    mControl->RemoveRow(row, false, false, false);
    // The entry has to go with its row: its key is a bare address and its item widget is not
    // owned, so both could outlive what they point to.
    mRowTable.erase(row.get());
}

void OstrelListBox::revealItem(const UIWidget& itemWidget) {
    auto* item = dynamic_cast<IFrameWidget*>(const_cast<UIWidget*>(&itemWidget));
    if (item) mControl->ScrollRowIntoView(item->getHostTreeRow(), true, 0);
}

UIWidgetGState* OstrelListBox::newItemGState(UIWidget& itemWidget) {
    return new UIWidgetListItemGState(itemWidget);
}

// The height applies to the whole tree, not to a single item; the width is ignored.
void OstrelListBox::setItemSize(unsigned, unsigned height) {
    mControl->SetRowHeight(static_cast<float>(height));
}

void OstrelListBox::setColumnWidth(unsigned column, unsigned width) {
    mControl->SetColumnWidth(column, static_cast<float>(width));
}

// ---- Selection ----

bool OstrelListBox::getSelectedItems(QvCore::TISimpleArray<QvCore::LiveObject>& items) const {
    // A row that the host reports as selected is left out if it has no entry or its widget is
    // disabled.
    for (const TreeRowP& row : mControl->GetSelectedRows())
        if (const RowEntry* entry = entryOf(row.get()); entry && entry->itemWidget->getEnabled())
            items.append(&entry->itemWidget->getUIElement());
    // Tells whether several items can be selected, not whether any are.
    return mMultiselect;
}

// The result tells whether the selection was changed, so a request for what is already selected
// returns false.
bool OstrelListBox::setSelectedItems(const QvCore::TISimpleArray<QvCore::LiveObject>& items) {
    QvCore::TISimpleArray<QvCore::LiveObject> current;
    getSelectedItems(current);
    if (items.isEmpty()) {
        if (current.isEmpty()) return false;
        mControl->DeselectAllRows(true);
        return true;
    }
    if (!mMultiselect) {
        // Without multiple selection just the first item counts, and the rest of the array is
        // ignored.
        if (current.indexOf(items[0]) >= 0) return false;
        ElementBase* item = elementOf(items[0]);
        const TreeRowP row = item ? rowOf(*item) : nullptr;
        // An item whose row this list does not hold leaves the present selection as it is.
        if (!row || !entryOf(row.get())) return false;
        mControl->SelectRow(row, true, true, true);
        mControl->ScrollRowIntoView(row, true, 0);
        return true;
    }
    // Exactly the given items of enabled widgets end up selected.
    std::vector<TreeRowP> wanted;
    // Null objects, disabled items and items with rows outside this list are dropped without an
    // error.
    for (QvCore::LiveObject* object : items) {
        ElementBase* item = elementOf(object);
        const TreeRowP row = item && itemEnabled(*item) ? rowOf(*item) : nullptr;
        if (row && entryOf(row.get())) wanted.push_back(row);
    }
    bool changed = false;
    for (const TreeRowP& row : mControl->GetSelectedRows()) {
        // Rows already selected and still wanted are left untouched. With A and B selected and B
        // and C wanted, A is deselected here, the next loop skips B and selects C, and the result
        // is true.
        if (std::find(wanted.begin(), wanted.end(), row) != wanted.end()) continue;
        mControl->DeselectRow(row, false, false);
        changed = true;
    }
    TreeRowP first;
    for (const TreeRowP& row : wanted) {
        if (mControl->IsRowSelected(row)) continue;
        mControl->SelectRow(row, false, true, true);
        if (row == wanted.front()) first = row;
        changed = true;
    }
    if (changed) mControl->ScrollRowIntoView(first ? first : mControl->GetRow(0), true, 0);
    return changed;
}

// ---- Item states ----

void OstrelListBox::itemSetChecked(ElementBase& item, bool checked) {
    IFrameWidget* widget = widgetOf(item);
    if (!widget || !widget->getEnabled()) return;
    // The check box is set before measuring, because it takes part in the width of the first cell.
    widget->setItemCheckbox(checked);
    remeasureFirstColumn(item);
    mControl->UI_Invalidate();
}

bool OstrelListBox::itemGetExpanded(ElementBase& item) const {
    const TreeRowP row = rowOf(item);
    return row && row->IsOpen();
}

void OstrelListBox::itemSetExpanded(ElementBase& item, bool expanded) {
    const TreeRowP row = rowOf(item);
    // A disabled item keeps its open or closed state.
    if (!row || !itemEnabled(item)) return;
    if (expanded)
        mControl->OpenRow(row);
    else
        mControl->CloseRow(row);
}

void OstrelListBox::itemSetImage(ElementBase& item, const UIImage&) {
    remeasureFirstColumn(item);
    mControl->UI_Invalidate();
}

bool OstrelListBox::itemGetSelected(ElementBase& item) const {
    const TreeRowP row = rowOf(item);
    // A disabled item reads as not selected whatever the host says, which agrees with
    // getSelectedItems.
    return row && itemEnabled(item) && mControl->IsRowSelected(row);
}

void OstrelListBox::itemSetSelected(ElementBase& item, bool selected) {
    const TreeRowP row = rowOf(item);
    if (!row || !itemEnabled(item)) return;
    // The second argument is true for single selection and false for multiple, where the rows
    // selected before are to stay.
    if (selected)
        mControl->SelectRow(row, !mMultiselect, true, true);
    else
        mControl->DeselectRow(row, false, false);
}

void OstrelListBox::itemSetText(ElementBase& item, const QvCore::String& text) {
    const TreeRowP row = rowOf(item);
    RowEntry* entry = row ? entryOf(row.get()) : nullptr;
    if (!entry) return;
    // Index 0 exists in each entry, because the column count is at least 1 when itemAdded fills
    // the texts.
    entry->cellTexts[0] = text;
    remeasureFirstColumn(item);
}

void OstrelListBox::itemSetEnabled(ElementBase& item, bool enabled) {
    const TreeRowP row = rowOf(item);
    if (!row) return;
    // The row is deselected before the user is barred from selecting it; otherwise a disabled row
    // could stay selected with no way for the user to change it. Enabling an item again does not
    // bring its selection back.
    if (!enabled) mControl->DeselectRow(row, false, false);
    row->SetUserSelectable(enabled);
    mControl->SetDisclosureTriangleDisabled(row, !enabled);
    mControl->UI_Invalidate();
}

void OstrelListBox::remeasureFirstColumn(ElementBase& item) {
    unsigned width = 0, height = 0;
    measureFirstColumn(item, width, height);
    // Column 0 and the row height grow to fit but do not shrink, so a shorter text leaves the
    // column as wide as before.
    ensureCellSize(width, height, 0);
}

// ---- Host callbacks ----

void OstrelListBox::onSelectionChanged() {
    if (!mNotifyEnabled) return;
    // The element owns this widget, so a handler that dropped the element's last reference would
    // destroy the widget in the middle of this call.
    LiveObjectRef keep(&getElement());
    if (uiElementUpdatePropertyFromWidget(kWzProperty_Selection))
        uiElementNotifyEvent(QvCore::String("onChange"));
}

void OstrelListBox::onRowDoubleClicked() {
    LiveObjectRef keep(&getElement());
    uiElementNotifyEvent(QvCore::String("onDoubleClick"));
}

void OstrelListBox::onRowOpenStateChanged(const TreeRowP& row, bool open) {
    // Rows without an entry raise no event, as there is no item to name in it.
    const RowEntry* entry = entryOf(row.get());
    if (!entry) return;
    LiveObjectRef keep(&getElement());
    entry->itemWidget->uiElementInvalidateProperty(kWzProperty_Expanded); // read from the row
    QvCore::Array args;
    args.append(QvCore::Variant(&entry->itemWidget->getUIElement()));
    QvCore::Variant result;
    // The handler gets the item as its argument and may remove that item, which erases the entry,
    // so the entry is not used after this call.
    uiElementNotifyEvent(QvCore::String(open ? "onExpand" : "onCollapse"), args, result, nullptr);
}

} // namespace Trelis
