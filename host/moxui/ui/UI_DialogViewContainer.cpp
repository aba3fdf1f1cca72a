// UI_DialogViewContainer.cpp: the dialog's buttons and key functions.
#include "moxui/ui/UI_DialogViewContainer.h"

namespace moxui::ui {

void UI_DialogViewContainer::SetOkButton(const UI_NodeP& button, bool flag) {
    mOkButton = button;
    mOkFlag = flag;
}

void UI_DialogViewContainer::SetCancelButton(const UI_NodeP& button, bool flag) {
    mCancelButton = button;
    mCancelFlag = flag;
}

bool UI_DialogViewContainer::InvokeEscapeKey() {
    const KeyCallback callback = mEscape; // the call may replace it
    if (!callback || callback->empty()) return false;
    UI_NodeP keep(this);
    (*callback)();
    return true;
}

bool UI_DialogViewContainer::InvokeReturnKey() {
    const KeyCallback callback = mReturn;
    if (!callback || callback->empty()) return false;
    UI_NodeP keep(this);
    (*callback)();
    return true;
}

} // namespace moxui::ui
