// UI_PopupListBox.cpp: the drop-down control's popup window and the user's choice.
#include "moxui/controls/UI_PopupListBox.h"

#include "moxui/ui/Painter.h"

namespace moxui::controls {

UI_PopupListBox::UI_PopupListBox(int first, int second)
    : mFirst(first), mSecond(second), mWindow(new ui::OS_Window()), mList(new UI_ListBox()) {
    boost::intrusive_ptr<ui::OS_ScaledView> view(new ui::OS_ScaledView());
    view->UI_Show(true);
    mList->UI_Show(true);
    mWindow->ChildPushBack(ui::UI_NodeP(view.get()));
    view->ChildPushBack(ui::UI_NodeP(mList.get()));
}

UI_PopupListBox::~UI_PopupListBox() = default;

void UI_PopupListBox::OpenPopup() {
    mWindow->UI_Show(true);
    ui::Painter::PaintTree(*mWindow);
}

void UI_PopupListBox::ClosePopup() {
    mWindow->UI_Show(false);
}

bool UI_PopupListBox::UI_ChooseEntry(int index) {
    const UI_ListBoxItem* row = mList->GetItem(index);
    if (!row || !row->UI_IsShown() || !row->UI_IsEnabled() || !row->IsSelectable()) return false;
    ui::UI_NodeP keep(this); // the list's function may release the control's owner
    OpenPopup();
    SetValue(index);
    mList->SelectItem(index, true, true);
    ClosePopup();
    return true;
}

} // namespace moxui::controls
