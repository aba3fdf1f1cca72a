// ModalActions.cpp: the driver's side of the modal action queue.
#include "driver/ModalActions.h"

#include "moxui/ui/ModalLoop.h"

namespace driver {

void Queue(std::function<void()> action) {
    moxui::ui::ModalLoop::QueueAction(std::move(action));
}

int PendingActionCount() {
    return moxui::ui::ModalLoop::GetPendingActionCount();
}

} // namespace driver
