// OS_EditTextItem_WIN.cpp: the edit item's platform window, its keys, characters and focus.
#include "moxui/controls/OS_EditTextItem_WIN.h"

#include "moxui/controls/UI_TextEdit.h"

#include <boost/make_shared.hpp>

#include <climits>

namespace moxui::controls {

OS_EditTextItem_WIN::OS_EditTextItem_WIN() {
    UI_CreateWindow(u"", nullptr, RECT{INT_MIN, INT_MIN, INT_MIN, INT_MIN}, 0, 0);
    // Both functions belong to the item and go with it.
    UI_AddCustomKeyboardEventFunction(boost::make_shared<ui::KeyboardEventFunction>(
        [this](ui::UI_Node*, const ui::KeyboardEvent& event, bool& handled) {
            UI_TextEdit* edit = GetParentEditNode();
            if (edit && edit->TakeKey(event)) handled = true;
            return handled;
        }));
    InstallFocusChangedFunction(
        boost::make_shared<ui::FocusChangedFunction>([this](ui::UI_Node* node, int) {
            UI_TextEdit* edit = GetParentEditNode();
            if (node == this && edit && !UI_HasKeyboardFocus(false))
                edit->EndEditing(kTextEditEndedByFocusLoss);
        }));
}

UI_TextEdit* OS_EditTextItem_WIN::GetParentEditNode() const {
    return dynamic_cast<UI_TextEdit*>(UI_GetParentNode());
}

bool OS_EditTextItem_WIN::UI_HandleCharacter(char16_t character) {
    UI_TextEdit* edit = GetParentEditNode();
    if (!edit) return false;
    edit->TypeCharacter(character);
    return true;
}

} // namespace moxui::controls
