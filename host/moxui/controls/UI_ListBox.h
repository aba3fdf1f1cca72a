// UI_ListBox.h: the host list box: rows (list-box items and dividers) stacked at one row
// height, their selection, and the function told when the selection changes.
#pragma once

#include "moxui/controls/UI_ControlView.h"
#include "moxui/controls/UI_ListBoxItem.h"
#include "moxui/controls/UI_ScrollView.h"

#include <boost/function.hpp>
#include <boost/intrusive_ptr.hpp>
#include <boost/shared_ptr.hpp>

#include <set>

namespace moxui::controls {

// (flags): the host's, always 0 here.
using ItemSelectedFunction = boost::function<void(unsigned)>;

// The rows are the list's children, in order; row i stands at y = i × the row height. A change
// of the selection made with notify (or by DeselectAllItems) calls the item-selected function
// once, after the change; changes that select nothing new call nothing.
class UI_ListBox : public UI_ControlView {
public:
    using RowP = boost::intrusive_ptr<UI_ListBoxItem>;

    // A shown row that is neither selectable nor holds a label.
    static RowP CreateDivider();

    void SetItemSelectedCallback(const boost::shared_ptr<ItemSelectedFunction>& function) {
        mItemSelected = function;
    }
    void SetSupportMultipleSelections(bool several) { mMultiple = several; }
    bool GetSupportMultipleSelections() const { return mMultiple; }
    void SetSnapRowsOnThumbScroll(bool snap) { mSnapRows = snap; }
    bool GetSnapRowsOnThumbScroll() const { return mSnapRows; }

    // ---- Rows ----
    int CountItems() const { return ChildCount(); }
    // Null outside the rows (and for a node put in by other means than InsertItem).
    UI_ListBoxItem* GetItem(int index) const;
    // At index; an index outside 0 to CountItems() appends.
    void InsertItem(const RowP& row, int index);
    void RemoveItem(int index);
    virtual void SetRowHeight(float height);
    float GetRowHeight() const { return mRowHeight; }
    // The size that shows every row: the list's width, the rows' heights together.
    ui::RectT<float> GetMaxSize() const;
    UI_ScrollView* GetScrollView() { return &mScrollView; }

    // ---- Selection ----
    std::set<int> GetSelectedItems() const;
    // Exclusive: every other row is deselected too.
    void SelectItem(int index, bool exclusive, bool notify);
    void DeselectItem(int index, bool notify);
    void DeselectAllItems();

private:
    void stackRows();
    // Answers whether the row was selected.
    bool deselect(int index);
    void selectionChanged();

    boost::shared_ptr<ItemSelectedFunction> mItemSelected;
    bool mMultiple = false;
    bool mSnapRows = false;
    float mRowHeight = 17;
    UI_ScrollView mScrollView;
};

} // namespace moxui::controls
