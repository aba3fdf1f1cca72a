// KeyboardInput.h: keys and typing of the simulated user, sent to the active window.
#pragma once

#include "driver/KeyMap.h"

#include <stdexcept>
#include <string>

namespace driver {

// Raised when the user acts and no window can receive it.
class DriverError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Presses a key (a Windows virtual key, or kNumpadEnter) with the modifiers of
// moxui::ui::KeyboardEvent (shift 0x01, control 0x02, Windows 0x04, Alt 0x10), in this order:
//   1. the modifier keys and the key show as held in the simulated keyboard;
//   2. a key with a character, without Control or Alt, posts WM_CHAR to the message queue of
//      the nearest window at or above the focused node;
//   3. the key down (WM_KEYDOWN, WM_SYSKEYDOWN with Alt) is routed through the active window;
//   4. a WM_CHAR still waiting (nobody removed it with PeekMessageW) is taken off the queue and
//      handed to the UI_HandleOSEvent of the window it waited for (a native child window
//      inside a control, such as a text edit's item, takes its own characters).
// Answers whether the key down was consumed. No active window: DriverError.
bool KeyDown(int key, unsigned modifiers = 0);
// Routes the key up (WM_KEYUP, WM_SYSKEYUP with Alt) through the active window, if there is one,
// then releases the key and the modifiers.
bool KeyUp(int key, unsigned modifiers = 0);
// KeyDown then KeyUp; answers the key down's result.
bool PressKey(int key, unsigned modifiers = 0);
// Presses, for each character, the key that types it (Shift for capitals; kPacketKey for
// characters of no key).
void TypeText(const std::u16string& text);
// Holds or releases a key outside any event (for the key state a handler reads).
void HoldKey(int virtualKey, bool held);
void SetLockKey(int virtualKey, bool on);

} // namespace driver
