// UI_MultiColumnTreeHeaderRow.cpp: the column names and widths of a tree's header row.
#include "moxui/controls/UI_MultiColumnTreeHeaderRow.h"

#include "moxui/controls/UI_MultiColumnTree.h"

namespace moxui::controls {

UI_MultiColumnTreeHeaderRow::UI_MultiColumnTreeHeaderRow(UI_MultiColumnTree& tree) : mTree(&tree) {
    tree.mHeaderRow = this;
    UI_Show(true);
}

void UI_MultiColumnTreeHeaderRow::SetColumnName(unsigned column,
                                                const moxcore::utility::WString& name) {
    if (column >= mTree->GetNumberOfColumns()) return;
    if (mNames.size() <= column) mNames.resize(column + 1);
    mNames[column] = name;
}

moxcore::utility::WString UI_MultiColumnTreeHeaderRow::GetColumnName(unsigned column) const {
    return column < mNames.size() ? mNames[column] : moxcore::utility::WString();
}

void UI_MultiColumnTreeHeaderRow::SetColumnWidth(unsigned column, float width) {
    mTree->SetColumnWidth(column, width);
}

} // namespace moxui::controls
