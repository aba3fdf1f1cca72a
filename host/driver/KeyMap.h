// KeyMap.h: what a key of the simulated keyboard reports: host key code, character and the
// operating-system key code.
#pragma once

#include "moxui/ui/KeyboardEvent.h"

namespace driver {

// The numeric-pad Enter: virtual key 13 reported with the host code Enter (5) instead of Return.
constexpr int kNumpadEnter = 0x10D;
// A character that no key of the keyboard types (sent as the Windows packet key).
constexpr int kPacketKey = 0xE7;

struct KeyInfo {
    int virtualKey = 0; // the Windows virtual key
    short osCode = 0;   // negated for the arrow keys, as the host reports them
    int code = moxui::ui::KeyboardCode::kNone;
    char16_t character = 0;
};

// Letters give their lower-case letter, upper case with Shift; digits, space, the numeric-pad
// digits and the US punctuation keys their character; Return, Tab, Backspace and Escape their
// control character. Modifier keys, arrows and function keys have no character.
KeyInfo DescribeKey(int key, unsigned modifiers);
// The key and modifiers that type a character; a character no key types gives kPacketKey.
KeyInfo KeyForCharacter(char16_t character, unsigned& modifiers);

} // namespace driver
