// OS_Event.h: an operating-system message as the framework hands it to windows.
#pragma once

#include "win32/WinTypes.h"

namespace moxui::ui {

class OS_Event {
public:
    OS_Event(UINT message = 0, WPARAM wParam = 0, LPARAM lParam = 0)
        : mMsg(message), mWParam(wParam), mLParam(lParam) {}
    UINT GetMsg() const { return mMsg; }
    WPARAM GetWParam() const { return mWParam; }
    LPARAM GetLParam() const { return mLParam; }

private:
    UINT mMsg;
    WPARAM mWParam;
    LPARAM mLParam;
};

} // namespace moxui::ui
