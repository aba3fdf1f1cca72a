// UI_MultiColumnTreeRow.h: the host row of a multi-column tree: its child rows, open and
// selected states, and one cell view per column that the row's owner fills with nodes.
#pragma once

#include "moxui/ui/UI_Container.h"

#include <boost/intrusive_ptr.hpp>

#include <vector>

namespace moxui::controls {

class UI_MultiColumnTree;
class UI_MultiColumnTreeRow;
using UI_MultiColumnTreeRowP = boost::intrusive_ptr<UI_MultiColumnTreeRow>;

// Counted like every node. A row belongs to at most one tree at a time, which holds it (and a
// parent row holds its child rows) by counted reference; the tree and parent links are plain
// pointers, cleared when the row is removed. Cell views are made on first request, shown, and
// live as long as the row.
class UI_MultiColumnTreeRow : public ui::UI_Container {
public:
    // The flag is not used.
    explicit UI_MultiColumnTreeRow(bool = false) {}

    UI_MultiColumnTree* GetTree() const { return mTree; }
    UI_MultiColumnTreeRow* GetParentRow() const { return mParentRow; }
    int CountChildRows() const { return static_cast<int>(mChildRows.size()); }
    // Null outside 0 to CountChildRows() - 1.
    UI_MultiColumnTreeRow* GetChildRow(int index) const;
    bool IsOpen() const { return mOpen; }
    bool IsSelected() const { return mSelected; }
    // Rows are selectable by the user unless this says otherwise; code still selects them.
    void SetUserSelectable(bool selectable) { mUserSelectable = selectable; }
    bool IsUserSelectable() const { return mUserSelectable; }
    bool IsDisclosureTriangleDisabled() const { return mTriangleDisabled; }
    // The number of parent rows above this one.
    int GetDepth() const;
    // The container drawn inside the cell of the column.
    ui::UI_Container* GetCellView(unsigned column);

private:
    friend class UI_MultiColumnTree;

    UI_MultiColumnTree* mTree = nullptr;
    UI_MultiColumnTreeRow* mParentRow = nullptr;
    std::vector<UI_MultiColumnTreeRowP> mChildRows;
    std::vector<boost::intrusive_ptr<ui::UI_Container>> mCellViews;
    bool mOpen = false;
    bool mSelected = false;
    bool mUserSelectable = true;
    bool mTriangleDisabled = false;
};

} // namespace moxui::controls
