// DialogContainer.cpp: the dialog's message dispatch and activation.
#include "widgets/DialogContainer.h"

#include "win32/Windows.h"

namespace Trelis {

// Sends each message through the geometry callbacks, then the close callback and the key filter,
// and reports to the message callback at the end whichever way it went.
void DialogContainer::UI_HandleOSEvent(const moxui::ui::OS_Event& event) {
    if (!handleGeometryMessage(event)) {
        const UINT message = event.GetMsg();
        // The && keeps the close callback from being asked about other messages.
        const bool kept = message == WM_CLOSE && invokeCloseCallback();
        const bool dialogKey =
            message == WM_CHAR && (event.GetWParam() == 13 || event.GetWParam() == 27);
        if (!kept && !dialogKey) UI_Dialog::UI_HandleOSEvent(event);
    }
    invokeMessageCallback();
}

void DialogContainer::UI_ActivationChanged(int activation) {
    // The host dialog handles the change before the callback hears of it.
    UI_Dialog::UI_ActivationChanged(activation);
    activationChanged(activation);
}

} // namespace Trelis
