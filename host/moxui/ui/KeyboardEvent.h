// KeyboardEvent.h: a key event: action, operating-system key code, host key code, character,
// modifier bits and the operating-system message it came from.
#pragma once

#include "moxui/ui/OS_Event.h"

namespace moxui::ui {

// The host's own key codes: printable keys carry their character, the others are named.
class KeyboardCode {
public:
    enum Code {
        kNone = 0,
        kPrintable = 1,
        kReturn = 4,
        kEnter = 5,
        kEscape = 6,
        kTab = 7,
        kBackspace = 8,
        kDelete = 9,
        kArrow = 10,
        kFunction = 11,
        kModifier = 12,
        kOther = 13,
    };
    KeyboardCode(int code = kNone) : mCode(code) {}
    bool IsPrintable() const { return mCode == kPrintable; }
    int GetValue() const { return mCode; }
    operator int() const { return mCode; }

private:
    int mCode;
};

class KeyboardEvent {
public:
    enum Action { kActionKeyDown = 1, kActionKeyUp = 2, kActionKeyRepeat = 3 };
    enum Modifier { kModShift = 0x01, kModControl = 0x02, kModWindows = 0x04, kModMnemonic = 0x10 };

    KeyboardEvent(int action, short osCode, KeyboardCode code, char16_t character,
                  unsigned modifiers, OS_Event osEvent)
        : mAction(action), mOSCode(osCode), mCode(code), mCharacter(character),
          mModifiers(modifiers), mOSEvent(osEvent) {}

    int GetAction() const { return mAction; }
    bool IsActionKeyDown() const { return mAction == kActionKeyDown; }
    bool IsActionKeyUp() const { return mAction == kActionKeyUp; }
    // The Windows virtual key; arrow keys are reported negated (-37 to -40).
    short GetOSCode() const { return mOSCode; }
    KeyboardCode GetCode() const { return mCode; }
    // The key's character (index 0); there is only one.
    char16_t GetCharacter(int index) const { return index == 0 ? mCharacter : u'\0'; }
    // Bit 0x10 is the mnemonic modifier (Alt).
    unsigned GetModKey() const { return mModifiers; }
    OS_Event GetOSEvent() const { return mOSEvent; }

private:
    int mAction;
    short mOSCode;
    KeyboardCode mCode;
    char16_t mCharacter;
    unsigned mModifiers;
    OS_Event mOSEvent;
};

} // namespace moxui::ui
