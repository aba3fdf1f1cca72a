// OS_EditTextItem_WIN.h: the native edit item inside a host text edit, the node that holds the
// focus and receives the typed characters.
#pragma once

#include "moxui/ui/OS_Window.h"

namespace moxui::controls {

class UI_TextEdit;

// A child window of its text edit with a platform window of its own, so that the characters
// typed into the edit wait in that window's message queue. Made and held by its edit, never
// shown; losing the focus ends the edit's editing session.
class OS_EditTextItem_WIN : public ui::OS_Window {
public:
    OS_EditTextItem_WIN();

    // The text edit the item belongs to; null once it was taken out of it.
    UI_TextEdit* GetParentEditNode() const;

    bool UI_WantsKeyboardFocus() const override { return true; }
    bool UI_HandleCharacter(char16_t character) override;
};

} // namespace moxui::controls
