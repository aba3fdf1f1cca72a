// OS_Dialog.cpp: the modal loop.
#include "moxui/ui/OS_Dialog.h"

#include "moxui/ui/ModalLoop.h"
#include "moxui/ui/Painter.h"

namespace moxui::ui {

int OS_Dialog::RunModal() {
    if (mRunning) return 0;
    UI_NodeP keep(this);
    ModalLoop::Scope scope;
    mRunning = true;
    mEndRequested = false;
    struct RunningFlag {
        bool& running;
        ~RunningFlag() { running = false; }
    } flag{mRunning};
    UI_Show(true);
    UI_Activate();
    while (!mEndRequested) {
        if (ModalLoop::RunNextAction()) continue;
        const auto title = moxcore::utility::UTF16to8(UI_GetTitle());
        throw ModalStarvedError(std::string(title.begin(), title.end()));
    }
    return 0;
}

void OS_Dialog::PostClose() {
    ++mPostCloses;
    if (UI_IsShown()) UI_Show(false);
}

void OS_Dialog::ModalDuring() {
    ++mModalDurings;
    Painter::PaintDirty();
}

} // namespace moxui::ui
