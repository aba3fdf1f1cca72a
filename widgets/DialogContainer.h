// DialogContainer.h: the host dialog that holds a script dialog.
#pragma once

#include "widgets/BaseContainer.h"

#include "moxui/ui/UI_Dialog.h"

namespace Trelis {

// Made and held by counted reference by the window adapter of a dialog; lives until that and the
// host's references are gone.
class DialogContainer : public moxui::ui::UI_Dialog, public BaseContainer {
public:
    using UI_Dialog::UI_Dialog;

    // Moves and sizes go to the callbacks; a close goes to the host dialog only when the close
    // callback did not keep the dialog; Return and Escape produce no character for the controls.
    void UI_HandleOSEvent(const moxui::ui::OS_Event& event) override;
    void UI_ActivationChanged(int activation) override;
    bool UI_WantsKeyboardFocus() const override { return true; }
};

} // namespace Trelis
