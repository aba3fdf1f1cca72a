// UI_MultiColumnTreeRow.cpp: child rows, depth and cell views of a host tree row.
#include "moxui/controls/UI_MultiColumnTreeRow.h"

namespace moxui::controls {

UI_MultiColumnTreeRow* UI_MultiColumnTreeRow::GetChildRow(int index) const {
    return index >= 0 && index < CountChildRows() ? mChildRows[index].get() : nullptr;
}

int UI_MultiColumnTreeRow::GetDepth() const {
    int depth = 0;
    for (const UI_MultiColumnTreeRow* up = mParentRow; up; up = up->mParentRow)
        ++depth;
    return depth;
}

ui::UI_Container* UI_MultiColumnTreeRow::GetCellView(unsigned column) {
    while (mCellViews.size() <= column) {
        boost::intrusive_ptr<ui::UI_Container> view(new ui::UI_Container);
        view->UI_Show(true);
        mCellViews.push_back(view);
    }
    return mCellViews[column].get();
}

} // namespace moxui::controls
