// ModalActions.h: the queue of actions that a running modal loop takes its next step from.
#pragma once

#include <functional>

namespace driver {

// Queue what the user will do while a dialog runs, before showing it; each modal loop runs the
// actions in order until its dialog ends, and fails with moxui::ui::ModalStarvedError when the
// queue runs dry first.
void Queue(std::function<void()> action);
int PendingActionCount();

} // namespace driver
