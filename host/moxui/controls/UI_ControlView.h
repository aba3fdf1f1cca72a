// UI_ControlView.h: the base of the host controls: value-changed functions, keyboard focus
// wish and mnemonics; UI_InteractiveControlView adds the functions called while the user is
// still changing the value.
#pragma once

#include "moxui/ui/Message.h"
#include "moxui/ui/UI_SubView.h"

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include <vector>

namespace moxui::controls {

using ChangedFunction = boost::function<void(ui::Message*)>;
using ChangedFunctionP = boost::shared_ptr<ChangedFunction>;

// A control is a kind of sub-view, so that a view adapter can hold one.
class UI_ControlView : public ui::UI_SubView {
public:
    // Functions are called in the order they were added, after the value changed.
    void NotifyWhenChanged(const ChangedFunctionP& function);
    // Calls the changed functions with the message (a message from this control when null).
    void FireChanged(ui::Message* message = nullptr);

    void SetWantsKeyboardFocus(bool wants) { mWantsFocus = wants; }
    bool UI_WantsKeyboardFocus() const override { return mWantsFocus; }

    // Copies the text to out without its mnemonic markers: "&&" gives "&"; the first single "&"
    // marks the character after it as the mnemonic (upper-cased for a to z); every single "&",
    // also a last one, is dropped. Answers whether there was a marker.
    bool UI_ProcessStringAndSetMnemonic(const moxcore::utility::WString& text,
                                        moxcore::utility::WString& out);
    // The marker's index in the text last processed; -1 without marker.
    int GetMnemonicLocation() const { return mMnemonicLocation; }
    // The upper-cased mnemonic character; 0 when none (also for a marker at the end).
    char16_t GetMnemonicChar() const { return mMnemonicChar; }
    // Whether mnemonics are shown now: the node manager's state; false without node manager.
    bool GetDisplayMnemonic() const;
    void RegisterMnemonicForDisplay() { mMnemonicRegistered = true; }
    bool IsMnemonicRegisteredForDisplay() const { return mMnemonicRegistered; }

    bool IsDisabled() const { return UI_IsDisabled(); }
    bool IsEnabled() const { return UI_IsEnabled(); }

protected:
    static void callAll(const std::vector<ChangedFunctionP>& functions, ui::Message& message);

private:
    std::vector<ChangedFunctionP> mChanged;
    bool mWantsFocus = false;
    int mMnemonicLocation = -1;
    char16_t mMnemonicChar = 0;
    bool mMnemonicRegistered = false;
};

class UI_InteractiveControlView : public UI_ControlView {
public:
    // Called for each change while the user types or drags, before the final change.
    void NotifyWhenChangedInteractively(const ChangedFunctionP& function);
    void FireChangedInteractively(ui::Message* message = nullptr);

private:
    std::vector<ChangedFunctionP> mChangedInteractively;
};

} // namespace moxui::controls
