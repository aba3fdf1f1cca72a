// UI_MultiColumnTree.cpp: rows, selection, scrolling, cell drawing and the user's input of the
// host multi-column tree.
#include "moxui/controls/UI_MultiColumnTree.h"

#include "inkrig/DrawString.h"
#include "inkrig/DrawingInterface.h"
#include "moxui/ui/KeyboardEvent.h"
#include "moxui/ui/MouseEvent.h"
#include "moxui/ui/Theme.h"

#include <boost/make_shared.hpp>

#include <algorithm>
#include <cmath>

namespace moxui::controls {

namespace {

// The Windows virtual keys of the arrows, negated as the host reports them.
constexpr short kKeyLeft = -37;
constexpr short kKeyUp = -38;
constexpr short kKeyRight = -39;
constexpr short kKeyDown = -40;
// After the adapters' own keyboard functions, so that theirs may consume a key first.
constexpr int kOwnKeyOrder = 1000;

} // namespace

void UI_MultiColumnTree::DrawCellString(inkrig::Inkrig& context, const ui::Theme& theme,
                                        const ui::RectT<float>& rect,
                                        const moxcore::utility::WString& text, unsigned colorID,
                                        const moxcore::utility::WString& extra) {
    inkrig::utils::DrawString(context, theme.GetFontName(0), theme.GetColor(colorID), text, rect,
                              theme.GetFontSize(0), 0, 0, false, false, 0, extra.c_str());
}

UI_MultiColumnTree::UI_MultiColumnTree(unsigned columns, float rowHeight)
    : mColumnWidths(columns, 0.0f), mRowHeight(rowHeight) {
    UI_AddCustomKeyboardEventFunction(
        boost::make_shared<ui::KeyboardEventFunction>(
            [this](ui::UI_Node* node, const ui::KeyboardEvent& event, bool& handled) {
                // Events of other nodes, and keys an earlier function consumed, pass through with
                // handled unchanged.
                if (node == this && !handled) handled = handleKey(event);
                return handled;
            }),
        kOwnKeyOrder);
}

// Rows held elsewhere can outlive the tree. Clearing their tree pointer keeps a later AppendRow to
// another tree from calling RemoveRow on this destroyed one.
UI_MultiColumnTree::~UI_MultiColumnTree() {
    for (const UI_MultiColumnTreeRowP& row : mRows)
        detach(*row);
}

const ui::Theme* UI_MultiColumnTree::GetTheme() const {
    return ui::Theme::Get();
}

// ---- Columns ----

void UI_MultiColumnTree::SetNumberOfColumns(unsigned columns) {
    mColumnWidths.resize(columns, 0.0f);
}

void UI_MultiColumnTree::SetColumnWidth(unsigned column, float width) {
    if (column < mColumnWidths.size()) mColumnWidths[column] = width;
}

float UI_MultiColumnTree::GetColumnWidth(unsigned column) const {
    return column < mColumnWidths.size() ? mColumnWidths[column] : 0.0f;
}

// With an indent of 10, a row at depth 0 gets 10 and one at depth 2 gets 30.
float UI_MultiColumnTree::GetRowHierarchyIndent(const UI_MultiColumnTreeRowP& row) const {
    if (!mAllowChildren || !row) return 0.0f;
    return static_cast<float>(row->GetDepth() + 1) * mIndent;
}

// ---- Rows ----

std::vector<UI_MultiColumnTreeRowP>& UI_MultiColumnTree::siblingsOf(UI_MultiColumnTreeRow* parent) {
    // The reference is to the stored list itself, so callers insert and erase in place.
    return parent ? parent->mChildRows : mRows;
}

// Walks the whole subtree, closed rows included. The child rows keep their parent links and open
// states, so the subtree stays in one piece outside the tree.
void UI_MultiColumnTree::detach(UI_MultiColumnTreeRow& row) {
    row.mTree = nullptr;
    row.mSelected = false;
    for (const UI_MultiColumnTreeRowP& child : row.mChildRows)
        detach(*child);
}

void UI_MultiColumnTree::AppendRow(const UI_MultiColumnTreeRowP& row,
                                   const UI_MultiColumnTreeRowP& parent, bool) {
    if (!row) return;
    // Has to come before the new links are set, because RemoveRow clears the tree and the parent.
    // It also deselects, so a moved row arrives unselected.
    if (row->mTree) row->mTree->RemoveRow(row, false, false, false);
    row->mTree = this;
    row->mParentRow = parent.get();
    siblingsOf(parent.get()).push_back(row);
}

void UI_MultiColumnTree::InsertRow(const UI_MultiColumnTreeRowP& row,
                                   const UI_MultiColumnTreeRowP& parent,
                                   const UI_MultiColumnTreeRowP& after, bool, bool) {
    if (!row) return;
    if (row->mTree) row->mTree->RemoveRow(row, false, false, false);
    row->mTree = this;
    row->mParentRow = parent.get();
    std::vector<UI_MultiColumnTreeRowP>& siblings = siblingsOf(parent.get());
    // Searched only after the removal above, which may have shifted this same list: moving A after
    // C in A, B, C first leaves B, C and then gives B, C, A.
    auto place = std::find(siblings.begin(), siblings.end(), after);
    siblings.insert(place == siblings.end() ? siblings.begin() : place + 1, row);
}

void UI_MultiColumnTree::RemoveRow(const UI_MultiColumnTreeRowP& row, bool, bool, bool) {
    if (!row || row->mTree != this) return;
    const UI_MultiColumnTreeRowP keep(row); // row may be the very entry erased here
    // The parent link picks the list to erase from, so it is cleared only afterwards.
    std::vector<UI_MultiColumnTreeRowP>& siblings = siblingsOf(keep->mParentRow);
    siblings.erase(std::remove(siblings.begin(), siblings.end(), keep), siblings.end());
    keep->mParentRow = nullptr;
    detach(*keep);
    const int visible = CountRows(true);
    // Fewer visible rows may leave the scroll position past the end. With 4 rows per page and the
    // first shown at 6, going from 10 visible rows to 7 moves it to 3; when all rows fit on a page
    // it becomes 0.
    mFirstVisible = std::max(0, std::min(mFirstVisible, visible - rowsPerPage()));
}

int UI_MultiColumnTree::CountRows(bool visible) const {
    return visible ? static_cast<int>(visibleRows().size()) : static_cast<int>(mRows.size());
}

UI_MultiColumnTreeRowP UI_MultiColumnTree::GetRow(int index) const {
    return index >= 0 && index < static_cast<int>(mRows.size()) ? mRows[index] : nullptr;
}

UI_MultiColumnTreeRowP UI_MultiColumnTree::GetVisibleRow(int index) const {
    const std::vector<UI_MultiColumnTreeRowP> rows = visibleRows();
    return index >= 0 && index < static_cast<int>(rows.size()) ? rows[index] : nullptr;
}

// A parent comes directly before its children. With A open over B and C, then D, the order is A,
// B, C, D; closing A makes it A, D, so D's index falls from 3 to 1. Open states below a closed row
// are kept but have no effect until it opens.
void UI_MultiColumnTree::collectVisible(const std::vector<UI_MultiColumnTreeRowP>& rows,
                                        std::vector<UI_MultiColumnTreeRowP>& out) const {
    for (const UI_MultiColumnTreeRowP& row : rows) {
        out.push_back(row);
        if (row->mOpen) collectVisible(row->mChildRows, out);
    }
}

// The list is built anew on each call, so there is no cache to update when rows or open states
// change. The returned pointers also keep the rows alive for the caller.
std::vector<UI_MultiColumnTreeRowP> UI_MultiColumnTree::visibleRows() const {
    std::vector<UI_MultiColumnTreeRowP> rows;
    collectVisible(mRows, rows);
    return rows;
}

// Answers -1 for null, for a row of another tree and for a row inside a closed one.
int UI_MultiColumnTree::visibleIndexOf(const UI_MultiColumnTreeRow* row) const {
    const std::vector<UI_MultiColumnTreeRowP> rows = visibleRows();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].get() == row) return static_cast<int>(i);
    return -1;
}

int UI_MultiColumnTree::GetFirstVisibleOpenedRowIndex() const {
    return mRows.empty() ? -1 : mFirstVisible;
}

// ---- Scrolling ----

float UI_MultiColumnTree::headerHeight() const {
    return mHeaderRow ? mHeaderRow->GetDesiredHeight() : 0.0f;
}

// Counts whole rows only: a height of 90 with a header of 20 and rows of 16 gives 70 / 16, so 4.
// The result is at least 1, also for a tree lower than one row, and a row height of 0 or less
// never reaches the division.
int UI_MultiColumnTree::rowsPerPage() const {
    if (mRowHeight <= 0) return 1;
    const float room = UI_GetLocalRectF().height - headerHeight();
    return std::max(1, static_cast<int>(std::floor(room / mRowHeight)));
}

void UI_MultiColumnTree::scrollBy(int rows) {
    // The furthest position still fills the page: 12 visible rows at 5 per page give 7. A call
    // with 0 rows just brings the position back into this range.
    const int last = std::max(0, CountRows(true) - rowsPerPage());
    mFirstVisible = std::clamp(mFirstVisible + rows, 0, last);
}

void UI_MultiColumnTree::ScrollRowIntoView(const UI_MultiColumnTreeRowP& row, bool, int) {
    const int index = visibleIndexOf(row.get());
    if (index < 0) return;
    // With 5 rows per page and the first at 2, rows 2 to 6 are shown: row 1 moves the first to 1,
    // row 8 moves it to 4, and row 4 changes nothing.
    if (index < mFirstVisible)
        mFirstVisible = index;
    else if (index >= mFirstVisible + rowsPerPage())
        mFirstVisible = index - rowsPerPage() + 1;
}

// ---- Open state and selection ----

void UI_MultiColumnTree::setOpen(const UI_MultiColumnTreeRowP& row, bool open) {
    if (row && row->mTree == this) row->mOpen = open;
}

void UI_MultiColumnTree::SelectRow(const UI_MultiColumnTreeRowP& row, bool exclusive, bool, bool) {
    if (!row || row->mTree != this) return;
    // The row itself may be among those cleared here, so it is marked only after the loop.
    if (exclusive || !mMultiple)
        for (const UI_MultiColumnTreeRowP& selected : GetSelectedRows())
            selected->mSelected = false;
    row->mSelected = true;
}

void UI_MultiColumnTree::DeselectRow(const UI_MultiColumnTreeRowP& row, bool, bool) {
    if (row && row->mTree == this) row->mSelected = false;
}

void UI_MultiColumnTree::DeselectAllRows(bool) {
    for (const UI_MultiColumnTreeRowP& selected : GetSelectedRows())
        selected->mSelected = false;
}

// Unlike collectVisible, this enters closed rows too, so a selected row hidden in a closed parent
// is still reported and still cleared by an exclusive selection.
void UI_MultiColumnTree::collectSelected(const std::vector<UI_MultiColumnTreeRowP>& rows,
                                         std::vector<UI_MultiColumnTreeRowP>& out) {
    for (const UI_MultiColumnTreeRowP& row : rows) {
        if (row->mSelected) out.push_back(row);
        collectSelected(row->mChildRows, out);
    }
}

std::vector<UI_MultiColumnTreeRowP> UI_MultiColumnTree::GetSelectedRows() const {
    std::vector<UI_MultiColumnTreeRowP> rows;
    collectSelected(mRows, rows);
    return rows;
}

void UI_MultiColumnTree::SetDisclosureTriangleDisabled(const UI_MultiColumnTreeRowP& row,
                                                       bool disabled) {
    if (row) row->mTriangleDisabled = disabled;
}

// ---- The user ----

void UI_MultiColumnTree::reportSelection() {
    const auto function = mSelectionChanged; // the function may replace itself
    if (function && !function->empty()) (*function)(GetSelectedRows());
}

void UI_MultiColumnTree::userSelect(const UI_MultiColumnTreeRowP& row) {
    if (!row || !row->mUserSelectable) return;
    // The selection before and after is compared, so a click on the only selected row reports
    // nothing. The report comes last, when selection and scroll position are both final.
    const std::vector<UI_MultiColumnTreeRowP> before = GetSelectedRows();
    SelectRow(row, true, false, false);
    ScrollRowIntoView(row, true, 0);
    if (GetSelectedRows() != before) reportSelection();
}

void UI_MultiColumnTree::userSetOpen(const UI_MultiColumnTreeRowP& row, bool open) {
    if (!row || row->mChildRows.empty() || row->mTriangleDisabled || row->mOpen == open) return;
    row->mOpen = open;
    // Closing hides rows and may leave the position past the end, so it is clamped again. Opening
    // only adds rows and needs no clamp.
    if (!open) scrollBy(0);
    const auto function = mOpenStateChanged;
    if (function && !function->empty()) (*function)(row, open);
}

UI_MultiColumnTreeRowP UI_MultiColumnTree::RowAt(ui::PointT<float> point) const {
    if (mRowHeight <= 0 || point.y < headerHeight()) return nullptr;
    // With a header of 20, rows of 16 and the first shown at 3, y = 55 gives floor(35 / 16) = 2
    // and so visible row 5. The x coordinate plays no part.
    const int offset = static_cast<int>(std::floor((point.y - headerHeight()) / mRowHeight));
    return GetVisibleRow(mFirstVisible + offset);
}

ui::RectT<float> UI_MultiColumnTree::GetCellRect(const UI_MultiColumnTreeRowP& row,
                                                 unsigned column) const {
    const int index = visibleIndexOf(row.get());
    if (index < 0 || column >= mColumnWidths.size()) return {};
    float x = 0;
    for (unsigned c = 0; c < column; ++c)
        x += mColumnWidths[c];
    const float y = headerHeight() + static_cast<float>(index - mFirstVisible) * mRowHeight;
    const float indent = column == 0 ? GetRowHierarchyIndent(row) : 0.0f;
    // The indent moves only the left edge of column 0: a width of 100 with an indent of 30 gives x
    // = 30 and width 70, so the next column still starts at 100. Rows scrolled off the top get a y
    // above the first row's place.
    return {x + indent, y, std::max(0.0f, mColumnWidths[column] - indent), mRowHeight};
}

bool UI_MultiColumnTree::UI_HandleMouseEvent(const ui::MouseEvent& event) {
    if (UI_IsDisabled()) return false;
    ui::UI_NodeP keep(this); // a callback may drop the last other reference
    if (event.GetAction() == ui::PointerEvent::kActionWheel) {
        if (event.GetMouseWheelAxis() != ui::MouseEvent::kAxisVertical) return false;
        // A positive delta goes towards the first row, hence the minus: 1 scrolls by -3 rows. A
        // delta that rounds to 0 scrolls nothing, but the event is still consumed.
        scrollBy(-static_cast<int>(std::lround(event.GetMouseWheelDelta())) * kWheelRows);
        UI_Invalidate();
        return true;
    }
    if (event.GetAction() != ui::PointerEvent::kActionDown ||
        event.GetButton() != ui::MouseEvent::kButtonPrimary)
        return false;
    // Done before the row is looked up, so a press on the header or below the last row takes the
    // focus too.
    if (UI_WantsKeyboardFocus() && !UI_HasKeyboardFocus(false)) UI_GainKeyboardFocus(0);
    const UI_MultiColumnTreeRowP row = RowAt(event.GetPosition());
    if (!row) return true;
    const float triangleEnd = GetRowHierarchyIndent(row);
    // The triangle fills the last indent step before the cell: with an indent of 10 at depth 1, x
    // from 10 to below 20. A press there never selects, even when the triangle is disabled.
    // Without child rows allowed the end is 0, so presses inside the tree go on to the selection.
    if (event.GetPosition().x < triangleEnd && event.GetPosition().x >= triangleEnd - mIndent &&
        !row->mChildRows.empty()) {
        userSetOpen(row, !row->mOpen);
        return true;
    }
    userSelect(row);
    // Read after userSelect, so a function set by the selection callback is the one called. The
    // double click is reported also for a row the user cannot select.
    const auto function = mDoubleClicked;
    if (event.GetClickCount() == 2 && function && !function->empty())
        (*function)(row, event.GetPosition(), 0, 2);
    return true;
}

bool UI_MultiColumnTree::handleKey(const ui::KeyboardEvent& event) {
    if (!event.IsActionKeyDown() || UI_IsDisabled()) return false;
    ui::UI_NodeP keep(this);
    const std::vector<UI_MultiColumnTreeRowP> rows = visibleRows();
    const std::vector<UI_MultiColumnTreeRowP> selected = GetSelectedRows();
    // With several rows selected, the keys start from the last one in tree order.
    const UI_MultiColumnTreeRowP current = selected.empty() ? nullptr : selected.back();
    // Stays -1 for a selected row hidden in a closed parent; Up and Down then act as without a
    // selection.
    const int at = current ? visibleIndexOf(current.get()) : -1;
    switch (event.GetOSCode()) {
    case kKeyDown:
    case kKeyUp: {
        const int step = event.GetOSCode() == kKeyDown ? 1 : -1;
        // Without a starting row, Down begins at the first visible row and Up at the last. The
        // loop then passes over rows the user cannot select: from row 1 with row 2 not selectable,
        // Down reaches row 3. Running off either end leaves the selection alone, yet the key is
        // consumed.
        int index = at < 0 ? (step > 0 ? 0 : static_cast<int>(rows.size()) - 1) : at + step;
        while (index >= 0 && index < static_cast<int>(rows.size()) && !rows[index]->mUserSelectable)
            index += step;
        if (index >= 0 && index < static_cast<int>(rows.size())) userSelect(rows[index]);
        return true;
    }
    case kKeyRight:
        if (current) userSetOpen(current, true);
        return true;
    case kKeyLeft:
        // An open row is closed first; only a closed one hands the selection to its parent.
        if (current && current->mOpen)
            userSetOpen(current, false);
        else if (current && current->mParentRow)
            userSelect(UI_MultiColumnTreeRowP(current->mParentRow));
        return true;
    default: return false;
    }
}

bool UI_MultiColumnTree::UI_ChooseEntry(int index) {
    const UI_MultiColumnTreeRowP row = GetVisibleRow(index);
    if (!row) return false;
    // The answer tells only whether the index names a visible row, so it is true for a disabled
    // tree as well, where nothing is selected.
    if (!UI_IsDisabled()) userSelect(row);
    return true;
}

// ---- Drawing ----

void UI_MultiColumnTree::UI_Draw(inkrig::Inkrig& context) {
    if (!UI_IsShown()) return;
    ui::UI_NodeP keep(this);
    UI_ControlView::UI_Draw(context);
    // The callbacks below may change the tree; this copy keeps the loop's indexes and rows valid.
    // GetCellRect looks each row up again, so one removed meanwhile gets an empty rectangle.
    const std::vector<UI_MultiColumnTreeRowP> rows = visibleRows();
    // With 7 visible rows, 4 per page and the first at 5, this stops at 7 and not at 9.
    const int last = std::min(static_cast<int>(rows.size()), mFirstVisible + rowsPerPage());
    for (int i = mFirstVisible; i < last; ++i) {
        for (unsigned column = 0; column < mColumnWidths.size(); ++column) {
            const ui::RectT<float> rect = GetCellRect(rows[i], column);
            if (inkrig::DrawingInterface* drawing = context.GetDrawingInterface())
                drawing->SetCurrentNode(this); // the cell view drawn before moved it
            const auto function = mDrawCell;
            if (function && !function->empty()) (*function)(context, rows[i], column, rect);
            ui::UI_Container* view = rows[i]->GetCellView(column);
            // The cell view gets its place right before it is drawn, so scrolling and column
            // changes need no layout of their own.
            view->UI_SetLocalRectF(rect);
            view->UI_Draw(context);
        }
    }
}

} // namespace moxui::controls
