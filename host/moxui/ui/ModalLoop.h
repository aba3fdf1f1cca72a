// ModalLoop.h: the queue of simulated user actions that running modal loops consume, and the
// error of a loop that has nothing left to do while its dialog is still open.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>

namespace moxui::ui {

// Thrown by RunModal when the queue is empty while the dialog still runs: a test that forgot to
// queue the action that closes its dialog fails with this message instead of hanging.
class ModalStarvedError : public std::runtime_error {
public:
    explicit ModalStarvedError(const std::string& title);
};

class ModalLoop {
public:
    using Action = std::function<void()>;

    // Actions run in the order queued, each by the innermost running loop.
    static void QueueAction(Action action);
    static int GetPendingActionCount();
    // Takes the next action off the queue and runs it; false when the queue is empty.
    static bool RunNextAction();
    // How many modal loops are running now (nested loops count each).
    static int GetDepth();

    // For OS_Dialog: counts the loop while it runs, also when it leaves by an exception.
    class Scope {
    public:
        Scope();
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };

    static void Reset();
};

} // namespace moxui::ui
