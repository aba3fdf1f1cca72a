// OstrelButtonCommons.cpp: button texts and mnemonic keys, instantiated for the host buttons.
#include "widgets/OstrelButtonCommons.h"

#include "core/HostString.h"
#include "model/KeyState.h"
#include "moxui/controls/UI_Checkbox.h"
#include "moxui/controls/UI_PictureTextButton.h"
#include "moxui/controls/UI_RadioButton.h"
#include "moxui/controls/UI_TextButton.h"
#include "widgets/HostInputTranslation.h"
#include "widgets/MnemonicCharacter.h"

namespace Trelis {

template <typename T> QvCore::String OstrelButtonCommons<T>::getText() {
    return fromHostString(this->mControl->GetText());
}

template <typename T> void OstrelButtonCommons<T>::setText(const QvCore::String& text) {
    T& button = *this->mControl;
    moxcore::utility::WString shown;
    const bool hasMnemonic = button.UI_ProcessStringAndSetMnemonic(toHostString(text), shown);
    button.SetText(shown);
    if (!hasMnemonic) return;
    const char16_t character = mnemonicCharacterAt(text, button.GetMnemonicLocation());
    if (character) this->setMnemonicChar(character);
}

template <typename T>
bool OstrelButtonCommons<T>::filterPreKeyboardEvent(moxui::ui::UI_Node* node,
                                                    const moxui::ui::KeyboardEvent& event,
                                                    bool& handled) {
    handled = false;
    if (!OstrelWidgetCommons<T>::filterPreKeyboardEvent(node, event, handled)) return false;
    if (!this->mMnemonicChar) return false;
    const KeyState key = translateKeyboardEvent(event);
    const T& button = *this->mControl;
    if (event.IsActionKeyDown() && button.GetDisplayMnemonic() &&
        KeyState::mapUnicodeToKeyCode(this->mMnemonicChar) == key.getCode() &&
        !button.UI_IsDisabled() && button.UI_AreAllParentsVisible()) {
        this->handleShortcutKey();
        handled = true;
    }
    return handled;
}

template class OstrelButtonCommons<moxui::controls::UI_Checkbox>;
template class OstrelButtonCommons<moxui::controls::UI_PictureTextButton>;
template class OstrelButtonCommons<moxui::controls::UI_RadioButton>;
template class OstrelButtonCommons<moxui::controls::UI_TextButton>;

} // namespace Trelis
