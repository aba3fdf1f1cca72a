// SimWorld.cpp: the reset of every simulated Windows table.
#include "win32/SimWorld.h"

#include "win32/Keyboard.h"
#include "win32/Monitors.h"
#include "win32/Resources.h"
#include "win32/Version.h"
#include "win32/WindowTable.h"

namespace win32sim {

void ResetWorld() {
    ResetWindows();
    ResetKeyboard();
    ResetMonitors();
    ResetResources();
    ResetVersion();
}

} // namespace win32sim
