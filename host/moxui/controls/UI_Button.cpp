// UI_Button.cpp: clicks of the host buttons.
#include "moxui/controls/UI_Button.h"

#include "moxui/ui/MouseEvent.h"

namespace moxui::controls {

bool UI_Button::UI_HandleMouseEvent(const ui::MouseEvent& event) {
    if (event.GetButton() != ui::MouseEvent::kButtonPrimary || UI_IsDisabled()) return false;
    const int clickAction =
        mNotifyOnDown ? ui::PointerEvent::kActionDown : ui::PointerEvent::kActionUp;
    if (event.GetAction() != clickAction) return false;
    ui::UI_NodeP keep(this); // a change function may drop the last other reference
    Clicked();
    UI_ButtonChangedMessage message(this);
    FireChanged(&message);
    return true;
}

} // namespace moxui::controls
