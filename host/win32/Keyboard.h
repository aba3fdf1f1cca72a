// Keyboard.h: the simulated keyboard and mouse-button state behind GetKeyState and friends.
#pragma once

#include "win32/WinTypes.h"

// Each byte: 0x80 while the key is held, 0x01 while its toggle (lock) is on.
BOOL GetKeyboardState(BYTE* keys);
// High bit (negative value) while held, low bit while toggled.
SHORT GetKeyState(int virtualKey);
// Only MAPVK_VK_TO_CHAR (2) is served: the unshifted character of the key, letters upper case.
UINT MapVirtualKeyW(UINT code, UINT mapType);
// SM_SWAPBUTTON answers the simulated setting; SM_CXSCREEN and SM_CYSCREEN the primary monitor.
int GetSystemMetrics(int index);

namespace win32sim {

void SetKeyPressed(int virtualKey, bool pressed);
void SetKeyToggled(int virtualKey, bool toggled);
void SetSwapButtons(bool swapped);
void ResetKeyboard();

} // namespace win32sim
