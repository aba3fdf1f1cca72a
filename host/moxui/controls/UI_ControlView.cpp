// UI_ControlView.cpp: change notifications and mnemonic processing.
#include "moxui/controls/UI_ControlView.h"

#include "moxui/ui/UI_NodeManager.h"

namespace moxui::controls {

void UI_ControlView::NotifyWhenChanged(const ChangedFunctionP& function) {
    if (function) mChanged.push_back(function);
}

void UI_ControlView::callAll(const std::vector<ChangedFunctionP>& functions, ui::Message& message) {
    ui::UI_NodeP keep(message.GetSender());
    const auto copy = functions; // a function may add functions
    for (const auto& function : copy)
        if (!function->empty()) (*function)(&message);
}

void UI_ControlView::FireChanged(ui::Message* message) {
    ui::Message own(this);
    callAll(mChanged, message ? *message : own);
}

bool UI_ControlView::UI_ProcessStringAndSetMnemonic(const moxcore::utility::WString& text,
                                                    moxcore::utility::WString& out) {
    moxcore::utility::WString result;
    mMnemonicLocation = -1;
    mMnemonicChar = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != u'&') {
            result.push_back(text[i]);
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == u'&') {
            result.push_back(u'&');
            ++i;
            continue;
        }
        if (mMnemonicLocation >= 0) continue;
        mMnemonicLocation = static_cast<int>(i);
        if (i + 1 < text.size()) {
            const char16_t c = text[i + 1];
            mMnemonicChar = (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - u'a' + u'A') : c;
        }
    }
    out = result;
    return mMnemonicLocation >= 0;
}

bool UI_ControlView::GetDisplayMnemonic() const {
    const ui::UI_NodeManager* manager = ui::UI_NodeManager::Get(true);
    return manager && manager->AreMnemonicsDisplayed();
}

void UI_InteractiveControlView::NotifyWhenChangedInteractively(const ChangedFunctionP& function) {
    if (function) mChangedInteractively.push_back(function);
}

void UI_InteractiveControlView::FireChangedInteractively(ui::Message* message) {
    ui::Message own(this);
    callAll(mChangedInteractively, message ? *message : own);
}

} // namespace moxui::controls
