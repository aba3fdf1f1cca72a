// Keyboard.cpp: the simulated key array, the character map and the system metrics.
#include "win32/Keyboard.h"

#include "win32/Monitors.h"

#include <array>
#include <cstring>

namespace {

// Plain data: zero-initialised at load, no constructor or destructor.
struct KeyboardWorld {
    std::array<BYTE, 256> keys;
    bool swapButtons;
};

KeyboardWorld gKeyboard = {};

bool isValidKey(int virtualKey) {
    return virtualKey >= 0 && virtualKey < 256;
}

} // namespace

BOOL GetKeyboardState(BYTE* keys) {
    if (!keys) return FALSE;
    std::memcpy(keys, gKeyboard.keys.data(), gKeyboard.keys.size());
    return TRUE;
}

SHORT GetKeyState(int virtualKey) {
    if (!isValidKey(virtualKey)) return 0;
    const BYTE state = gKeyboard.keys[static_cast<size_t>(virtualKey)];
    int value = 0;
    if (state & 0x80) value |= 0x8000;
    if (state & 0x01) value |= 0x0001;
    return static_cast<SHORT>(static_cast<std::uint16_t>(value));
}

UINT MapVirtualKeyW(UINT code, UINT mapType) {
    if (mapType != MAPVK_VK_TO_CHAR) return 0;
    if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9')) return code;
    if (code >= VK_NUMPAD0 && code <= VK_NUMPAD0 + 9) return '0' + (code - VK_NUMPAD0);
    switch (code) {
    case VK_SPACE: return ' ';
    case VK_RETURN: return '\r';
    case VK_TAB: return '\t';
    case VK_BACK: return '\b';
    case VK_ESCAPE: return 0x1B;
    case 0xBA: return ';';
    case 0xBB: return '=';
    case 0xBC: return ',';
    case 0xBD: return '-';
    case 0xBE: return '.';
    case 0xBF: return '/';
    case 0xC0: return '`';
    case 0xDB: return '[';
    case 0xDC: return '\\';
    case 0xDD: return ']';
    case 0xDE: return '\'';
    default: return 0;
    }
}

int GetSystemMetrics(int index) {
    switch (index) {
    case SM_SWAPBUTTON: return gKeyboard.swapButtons ? 1 : 0;
    case SM_CXSCREEN:
        return win32sim::PrimaryMonitor().monitor.right - win32sim::PrimaryMonitor().monitor.left;
    case SM_CYSCREEN:
        return win32sim::PrimaryMonitor().monitor.bottom - win32sim::PrimaryMonitor().monitor.top;
    default: return 0;
    }
}

namespace win32sim {

void SetKeyPressed(int virtualKey, bool pressed) {
    if (!isValidKey(virtualKey)) return;
    BYTE& state = gKeyboard.keys[static_cast<size_t>(virtualKey)];
    state = static_cast<BYTE>(pressed ? (state | 0x80) : (state & ~0x80));
}

void SetKeyToggled(int virtualKey, bool toggled) {
    if (!isValidKey(virtualKey)) return;
    BYTE& state = gKeyboard.keys[static_cast<size_t>(virtualKey)];
    state = static_cast<BYTE>(toggled ? (state | 0x01) : (state & ~0x01));
}

void SetSwapButtons(bool swapped) {
    gKeyboard.swapButtons = swapped;
}

void ResetKeyboard() {
    gKeyboard = KeyboardWorld{};
}

} // namespace win32sim
