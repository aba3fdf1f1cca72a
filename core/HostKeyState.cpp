// HostKeyState.cpp: modifiers and lock modes read from the system's key state.
#include "core/HostKeyState.h"

#include "model/KeyModeState.h"
#include "model/KeyModifierState.h"
#include "win32/Keyboard.h"

namespace Trelis {

namespace {

bool isHeld(int virtualKey) {
    return (GetKeyState(virtualKey) & 0x8000) != 0;
}

bool isToggled(int virtualKey) {
    return (GetKeyState(virtualKey) & 0x1) != 0;
}

} // namespace

unsigned currentKeyModifierState() {
    unsigned bits = 0;
    if (isHeld(VK_SHIFT)) bits |= KeyModifierState::kShift;
    if (isHeld(VK_CONTROL)) bits |= KeyModifierState::kControl;
    if (isHeld(VK_MENU)) bits |= KeyModifierState::kAlt;
    if (isHeld(VK_LWIN) || isHeld(VK_RWIN)) bits |= KeyModifierState::kCommand;
    return bits;
}

unsigned currentKeyModeState() {
    unsigned bits = 0;
    if (isToggled(VK_CAPITAL)) bits |= KeyModeState::kCapsLock;
    if (isToggled(VK_NUMLOCK)) bits |= KeyModeState::kNumLock;
    return bits;
}

} // namespace Trelis
