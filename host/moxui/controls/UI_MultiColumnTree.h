// UI_MultiColumnTree.h: the host multi-column tree: rows in columns, child rows that open and
// close, single or multiple selection, scrolling, cells drawn by the owner, and the user's
// clicks, double clicks, arrow keys and wheel turns on it.
#pragma once

#include "moxui/controls/UI_ControlView.h"
#include "moxui/controls/UI_MultiColumnTreeHeaderRow.h"
#include "moxui/controls/UI_MultiColumnTreeRow.h"

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include <vector>

namespace moxui::ui {
class Theme;
}

namespace moxui::controls {

// (drawing context, row, column, cell rectangle in the tree's coordinates).
using DrawCellOfRowFunction =
    boost::function<void(inkrig::Inkrig&, UI_MultiColumnTreeRowP, unsigned, ui::RectT<float>)>;
// (the selected rows, in the tree's order).
using RowsSelectionChangedFunction =
    boost::function<void(const std::vector<UI_MultiColumnTreeRowP>&)>;
// (row, point in the tree's coordinates, flags, click count).
using RowDoubleClickedFunction =
    boost::function<void(UI_MultiColumnTreeRowP, ui::PointT<float>, unsigned, unsigned)>;
// (row, whether it is open now).
using RowOpenStateChangedFunction = boost::function<void(UI_MultiColumnTreeRowP, bool)>;

// Rows are laid out top-down below the header row (when there is one), one row height each, in
// the order of a walk that enters the children of open rows only ("visible" rows); the list is
// scrolled by whole rows. Column 0 of a row starts after its hierarchy indent. Changes made by
// code call no functions; the user's actions call them:
// - a primary press on a row selects it alone (a row not selectable by the user is left as it
//   is), on the disclosure triangle of a row with child rows opens or closes it instead; a press
//   with the click count 2 then reports the double click; a press also takes the keyboard focus;
// - Up and Down select the previous and next selectable visible row (the first without
//   selection), Right opens and Left closes the selected row (or, closed, selects its parent);
// - a wheel turn scrolls three rows per unit (positive: towards the first row);
// - UI_ChooseEntry selects the visible row at the index as a click would.
// A disabled tree takes none of them.
class UI_MultiColumnTree : public UI_ControlView {
public:
    static constexpr int kWheelRows = 3;

    static float GetDefaultRowHeight() { return 16.0f; }
    // Records a text drawn in a cell: in the theme's interface font, in the colour of the id.
    static void DrawCellString(inkrig::Inkrig& context, const ui::Theme& theme,
                               const ui::RectT<float>& rect, const moxcore::utility::WString& text,
                               unsigned colorID, const moxcore::utility::WString& extra);

    UI_MultiColumnTree(unsigned columns, float rowHeight);
    ~UI_MultiColumnTree() override;

    void Init(unsigned) {}
    // The theme its cells are drawn with: the current one.
    const ui::Theme* GetTheme() const;

    // ---- Columns and rows' geometry ----
    void SetNumberOfColumns(unsigned columns);
    unsigned GetNumberOfColumns() const { return static_cast<unsigned>(mColumnWidths.size()); }
    // Columns past the last are ignored (width 0).
    void SetColumnWidth(unsigned column, float width);
    float GetColumnWidth(unsigned column) const;
    void SetRowHeight(float height) { mRowHeight = height; }
    float GetRowHeight() const { return mRowHeight; }
    void SetDefaultHierarchyIndent(float indent) { mIndent = indent; }
    // With child rows allowed: the indent for each parent row plus one for the row's own
    // disclosure triangle; 0 otherwise.
    float GetRowHierarchyIndent(const UI_MultiColumnTreeRowP& row) const;
    void SetSpinnerAlignment(int alignment) { mSpinnerAlignment = alignment; }
    int GetSpinnerAlignment() const { return mSpinnerAlignment; }
    void SetAllowChildren(bool allow) { mAllowChildren = allow; }
    bool GetAllowChildren() const { return mAllowChildren; }
    void SetSupportMultipleSelections(bool multiple) { mMultiple = multiple; }
    bool GetSupportMultipleSelections() const { return mMultiple; }
    void SetSupportNoneSelected(bool none) { mNoneSelected = none; }
    void SetSnapRowsOnThumbScroll(bool snap) { mSnapRows = snap; }
    UI_MultiColumnTreeHeaderRow* GetHeaderRow() const { return mHeaderRow.get(); }

    // ---- Callbacks ----
    void SetDrawCellOfRowCallback(const boost::shared_ptr<DrawCellOfRowFunction>& function) {
        mDrawCell = function;
    }
    void SetRowsSelectionChangedCallback(const boost::shared_ptr<RowsSelectionChangedFunction>& f) {
        mSelectionChanged = f;
    }
    void SetRowDoubleClickedCallback(const boost::shared_ptr<RowDoubleClickedFunction>& f) {
        mDoubleClicked = f;
    }
    void SetRowOpenStateChangedCallback(const boost::shared_ptr<RowOpenStateChangedFunction>& f) {
        mOpenStateChanged = f;
    }

    // ---- Rows ----
    // Without parent the row goes among the top-level rows. A row already in a tree is taken
    // out of it first.
    void AppendRow(const UI_MultiColumnTreeRowP& row, const UI_MultiColumnTreeRowP& parent, bool);
    // After the given row among the parent's rows; without it (or when it is not among them),
    // before the first.
    void InsertRow(const UI_MultiColumnTreeRowP& row, const UI_MultiColumnTreeRowP& parent,
                   const UI_MultiColumnTreeRowP& after, bool, bool);
    // Takes the row (and its child rows) out, deselected; a row of another tree is left alone.
    void RemoveRow(const UI_MultiColumnTreeRowP& row, bool, bool, bool);
    // False: the top-level rows; true: the visible rows.
    int CountRows(bool visible) const;
    // The top-level row at the index; null outside.
    UI_MultiColumnTreeRowP GetRow(int index) const;
    UI_MultiColumnTreeRowP GetVisibleRow(int index) const;
    // The index among the visible rows of the topmost one shown; -1 without rows.
    int GetFirstVisibleOpenedRowIndex() const;
    // Scrolls as little as it takes to show the row; a row inside a closed one stays hidden.
    void ScrollRowIntoView(const UI_MultiColumnTreeRowP& row, bool, int);
    void OpenRow(const UI_MultiColumnTreeRowP& row) { setOpen(row, true); }
    void CloseRow(const UI_MultiColumnTreeRowP& row) { setOpen(row, false); }
    // Exclusive, or without multiple selections: every other row is deselected.
    void SelectRow(const UI_MultiColumnTreeRowP& row, bool exclusive, bool, bool);
    void DeselectRow(const UI_MultiColumnTreeRowP& row, bool, bool);
    void DeselectAllRows(bool);
    bool IsRowSelected(const UI_MultiColumnTreeRowP& row) const { return row && row->mSelected; }
    // In the order of the rows, child rows after their parent.
    std::vector<UI_MultiColumnTreeRowP> GetSelectedRows() const;
    void SetDisclosureTriangleDisabled(const UI_MultiColumnTreeRowP& row, bool disabled);

    // ---- Theme client ----
    void SetTextColorID(unsigned id) { mTextColorID = id; }
    unsigned GetTextColorID() const { return mTextColorID; }
    void SetBackgroundColorID(unsigned id) { mBackgroundColorID = id; }
    unsigned GetBackgroundColorID() const { return mBackgroundColorID; }

    // ---- The user ----
    bool UI_HandleMouseEvent(const ui::MouseEvent& event) override;
    bool UI_ChooseEntry(int index) override;
    // The node's own drawing, then every cell of the rows shown: the draw-cell function, then
    // the cell view with its nodes at the cell's place.
    void UI_Draw(inkrig::Inkrig& context) override;

    // The visible row at a point in the tree's coordinates; null below the last.
    UI_MultiColumnTreeRowP RowAt(ui::PointT<float> point) const;
    // The cell's rectangle in the tree's coordinates (visible rows only; else empty).
    ui::RectT<float> GetCellRect(const UI_MultiColumnTreeRowP& row, unsigned column) const;

private:
    friend class UI_MultiColumnTreeHeaderRow;

    std::vector<UI_MultiColumnTreeRowP>& siblingsOf(UI_MultiColumnTreeRow* parent);
    void collectVisible(const std::vector<UI_MultiColumnTreeRowP>& rows,
                        std::vector<UI_MultiColumnTreeRowP>& out) const;
    static void collectSelected(const std::vector<UI_MultiColumnTreeRowP>& rows,
                                std::vector<UI_MultiColumnTreeRowP>& out);
    std::vector<UI_MultiColumnTreeRowP> visibleRows() const;
    int visibleIndexOf(const UI_MultiColumnTreeRow* row) const;
    float headerHeight() const;
    int rowsPerPage() const;
    void scrollBy(int rows);
    void setOpen(const UI_MultiColumnTreeRowP& row, bool open);
    void detach(UI_MultiColumnTreeRow& row);
    // The user's selection of a row: alone, scrolled into view, reported when it changed.
    void userSelect(const UI_MultiColumnTreeRowP& row);
    // The user opening or closing a row with child rows; reported when it changed.
    void userSetOpen(const UI_MultiColumnTreeRowP& row, bool open);
    bool handleKey(const ui::KeyboardEvent& event);
    void reportSelection();

    std::vector<float> mColumnWidths;
    float mRowHeight;
    float mIndent = 0;
    int mSpinnerAlignment = 0;
    bool mAllowChildren = false;
    bool mMultiple = false;
    bool mNoneSelected = false;
    bool mSnapRows = false;
    int mFirstVisible = 0;
    unsigned mTextColorID = 0;
    unsigned mBackgroundColorID = 0;
    std::vector<UI_MultiColumnTreeRowP> mRows;
    boost::intrusive_ptr<UI_MultiColumnTreeHeaderRow> mHeaderRow;
    boost::shared_ptr<DrawCellOfRowFunction> mDrawCell;
    boost::shared_ptr<RowsSelectionChangedFunction> mSelectionChanged;
    boost::shared_ptr<RowDoubleClickedFunction> mDoubleClicked;
    boost::shared_ptr<RowOpenStateChangedFunction> mOpenStateChanged;
};

} // namespace moxui::controls
