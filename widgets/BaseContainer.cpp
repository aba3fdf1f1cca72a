// BaseContainer.cpp: calling the window callbacks and the move and size messages.
#include "widgets/BaseContainer.h"

#include "win32/Windows.h"

namespace Trelis {

// Passes window events on to whichever callbacks are set; without one, a close answers false and
// the other calls do nothing. A container feeds its messages to handleGeometryMessage first and
// handles itself what that declines.
bool BaseContainer::invokeCloseCallback() {
    return mClose ? (*mClose)(moxui::ui::UI_DialogViewContainer::kResponseOK) : false;
}

void BaseContainer::invokeResizeCallback(bool sizing) {
    if (mResize) (*mResize)(sizing);
}

void BaseContainer::invokeMoveCallback(bool moving) {
    if (mMove) (*mMove)(moving);
}

void BaseContainer::invokeActivationCallback(bool active) {
    if (mActivation) (*mActivation)(active);
}

void BaseContainer::invokeMessageCallback() {
    if (mMessage) (*mMessage)(true);
}

// True means the message was a move or size message, even when no callback was there to hear of
// it.
bool BaseContainer::handleGeometryMessage(const moxui::ui::OS_Event& event) {
    switch (event.GetMsg()) {
    case WM_MOVE: invokeMoveCallback(false); return true;
    case WM_SIZE: invokeResizeCallback(false); return true;
    case WM_MOVING: invokeMoveCallback(true); return true;
    case WM_SIZING: invokeResizeCallback(true); return true;
    default: return false;
    }
}

} // namespace Trelis
