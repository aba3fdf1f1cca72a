// OS_Dialog.h: a window that runs a modal loop fed by the driver's queue of actions. A close
// message (WM_CLOSE) is only counted, like any message: ending the loop is the owner's decision.
#pragma once

#include "moxui/ui/OS_Window.h"

namespace moxui::ui {

class OS_Dialog : public OS_Window {
public:
    // Shows and activates the dialog, then runs queued actions until EndModal. Throws
    // ModalStarvedError when the queue runs dry first; an exception of an action leaves the loop
    // too. A dialog that already runs its loop returns at once. Answers 0.
    int RunModal();
    // Ends the running loop after the current action; nothing else.
    void EndModal() { mEndRequested = true; }
    // Hides the dialog; a second call in a row changes nothing (counted).
    void PostClose();
    // Lets pending events happen while a loop runs: paints the windows with dirty nodes.
    void ModalDuring();
    bool IsRunningModal() const { return mRunning; }
    int GetPostCloseCount() const { return mPostCloses; }
    int GetModalDuringCount() const { return mModalDurings; }

private:
    bool mRunning = false;
    bool mEndRequested = false;
    int mPostCloses = 0;
    int mModalDurings = 0;
};

} // namespace moxui::ui
