// UI_ListBox.cpp: the host list box's rows and selection.
#include "moxui/controls/UI_ListBox.h"

#include <vector>

namespace moxui::controls {

UI_ListBox::RowP UI_ListBox::CreateDivider() {
    RowP divider(new UI_ListBoxItem(false));
    divider->SetSelectable(false);
    divider->UI_Show(true);
    return divider;
}

// ---- Rows ----

UI_ListBoxItem* UI_ListBox::GetItem(int index) const {
    return dynamic_cast<UI_ListBoxItem*>(ChildGet(index));
}

// Children are only removed and pushed at the end here, so an insertion rebuilds the tail: with
// rows A, B, C and index 1, B and C go out, the new row is pushed, and B and C follow it again. A
// negative index, or one at or past the count, leaves the tail empty, which makes it an append.
void UI_ListBox::InsertItem(const RowP& row, int index) {
    if (!row) return;
    // The rows from the index on go out and come back after the new one.
    std::vector<ui::UI_NodeP> after;
    if (index >= 0)
        for (int i = index; i < ChildCount(); ++i)
            after.emplace_back(ChildGet(i));
    // The pointers in after keep these rows alive while they are out of the list.
    for (const auto& node : after)
        ChildRemove(node);
    ChildPushBack(ui::UI_NodeP(row.get()));
    for (const auto& node : after)
        ChildPushBack(node);
    stackRows();
}

void UI_ListBox::RemoveItem(int index) {
    if (UI_ListBoxItem* row = GetItem(index)) {
        ChildRemove(ui::UI_NodeP(row));
        stackRows();
    }
}

void UI_ListBox::SetRowHeight(float height) {
    mRowHeight = height;
    stackRows();
}

// Must run after each change of the rows or the height, as positions are stored and not computed
// when drawing. Each child keeps its width; at height 17 the child at index 2 gets y = 34.
void UI_ListBox::stackRows() {
    for (int i = 0; i < ChildCount(); ++i) {
        UI_Node* row = ChildGet(i);
        const ui::RectT<float> rect = row->UI_GetLocalRectF(false);
        row->UI_SetLocalRectF({0, static_cast<float>(i) * mRowHeight, rect.width, mRowHeight});
    }
}

ui::RectT<float> UI_ListBox::GetMaxSize() const {
    return {0, 0, UI_GetLocalRectF(false).width, static_cast<float>(ChildCount()) * mRowHeight};
}

// ---- Selection ----

std::set<int> UI_ListBox::GetSelectedItems() const {
    std::set<int> selected;
    for (int i = 0; i < ChildCount(); ++i)
        if (const UI_ListBoxItem* row = GetItem(i); row && row->IsSelected()) selected.insert(i);
    return selected;
}

void UI_ListBox::SelectItem(int index, bool exclusive, bool notify) {
    UI_ListBoxItem* row = GetItem(index);
    if (!row) return;
    bool changed = !row->IsSelected();
    row->SetSelected(true);
    // deselect stands before the || so that it runs for every other row, also once changed is
    // true. Selecting an already selected row still counts as a change when another row loses its
    // selection.
    if (exclusive)
        for (int i = 0; i < ChildCount(); ++i)
            changed = (i != index && deselect(i)) || changed;
    if (changed && notify) selectionChanged();
}

void UI_ListBox::DeselectItem(int index, bool notify) {
    if (deselect(index) && notify) selectionChanged();
}

bool UI_ListBox::deselect(int index) {
    UI_ListBoxItem* row = GetItem(index);
    if (!row || !row->IsSelected()) return false;
    row->SetSelected(false);
    return true;
}

void UI_ListBox::DeselectAllItems() {
    bool changed = false;
    for (int i = 0; i < ChildCount(); ++i)
        changed = deselect(i) || changed;
    if (changed) selectionChanged();
}

void UI_ListBox::selectionChanged() {
    ui::UI_NodeP keep(this); // the function may drop the list's last outside reference
    // The copy keeps the function alive while it runs, even if it sets another callback.
    const auto function = mItemSelected;
    if (function && !function->empty()) (*function)(0);
}

} // namespace moxui::controls
