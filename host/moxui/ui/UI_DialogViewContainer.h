// UI_DialogViewContainer.h: the view container of a dialog, with its OK and cancel buttons and
// the functions that Return and Escape reach when no control consumed them.
#pragma once

#include "moxui/ui/OS_ViewContainer.h"

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

namespace moxui::ui {

class UI_DialogViewContainer : public OS_ViewContainer {
public:
    enum Response { kResponseNone = 0, kResponseOK = 1, kResponseCancel = 2 };
    using KeyCallback = boost::shared_ptr<boost::function<void()>>;

    UI_DialogViewContainer() : OS_ViewContainer(true) {}

    void SetOnEscapeKeyCallBack(const KeyCallback& callback) { mEscape = callback; }
    void SetOnReturnKeyCallBack(const KeyCallback& callback) { mReturn = callback; }
    // The container holds a reference to each button; the flag is kept.
    void SetOkButton(const UI_NodeP& button, bool flag);
    void SetCancelButton(const UI_NodeP& button, bool flag);
    UI_Node* GetOkButton() const { return mOkButton.get(); }
    UI_Node* GetCancelButton() const { return mCancelButton.get(); }
    // Call the function, if one is set; true when one ran.
    bool InvokeEscapeKey();
    bool InvokeReturnKey();

private:
    KeyCallback mEscape;
    KeyCallback mReturn;
    UI_NodeP mOkButton;
    UI_NodeP mCancelButton;
    bool mOkFlag = false;
    bool mCancelFlag = false;
};

} // namespace moxui::ui
