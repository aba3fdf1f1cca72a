// KeyState.h: one keyboard key with its modifiers and lock modes, and the process-wide key tables
// (key names by key code, key codes by character) with the text forms of keys.
#pragma once

#include "model/KeyModeState.h"
#include "model/KeyModifierState.h"
#include "qvcore/String.h"

#include <string_view>

namespace Trelis {

// A Windows virtual-key number: 8 Backspace, 13 Enter, 65 to 90 the letters, 112 F1...
using VirtKeyCode = int;

// A plain value, owned by whoever holds it. The key tables it reads are built on first use and
// live until the library is unloaded; a code or character outside them has no name.
class KeyState {
public:
    static constexpr VirtKeyCode kNoKey = 255;
    static constexpr int kTableSize = 512;

    enum EventID : int { kNoEvent = -1, kKeyDown = 0, kKeyUp = 1 };
    // The same numbers as the script constants DOM_KEY_LOCATION_STANDARD ... _NUMPAD.
    enum KeyLocation : int {
        kLocationUnset = -1,
        kLocationStandard = 0,
        kLocationLeft = 1,
        kLocationRight = 2,
        kLocationNumpad = 3,
    };

    KeyState();
    KeyState(VirtKeyCode code, unsigned short character, unsigned int modifierBits,
             unsigned int modeBits, EventID eventType, KeyLocation location);
    KeyState(const KeyState&) = default;
    KeyState(KeyState&&) = default;
    KeyState& operator=(const KeyState&) = default;
    KeyState& operator=(KeyState&&) = default;
    virtual ~KeyState() = default;

    // Event type and key location do not take part.
    bool operator==(const KeyState& other) const;

    // Sets key and modifiers from shortcut text such as "Ctrl+Shift+A"; answers whether a key
    // resulted. On failure the key is cleared and the modifiers are left as they were.
    virtual bool parseKeyName(const QvCore::String& text);
    // Same key code and modifier bits; character, modes, event type and location do not count.
    virtual bool matchesKeyAndModifiers(const KeyState& other) const;
    virtual EventID getEventType() const { return mEventType; }
    virtual KeyLocation getKeyLocation() const { return mKeyLocation; }
    virtual bool hasValidCode() const { return mCode != kNoKey; }
    virtual VirtKeyCode getCode() const { return mCode; }
    virtual unsigned short getUnicodeChar() const { return mUnicodeChar; }
    virtual void setUnicodeChar(unsigned short character) { mUnicodeChar = character; }
    virtual unsigned int getKeyboardModifiers() const { return mModifiers.getState(); }
    virtual unsigned int getKeyboardMode() const { return mModes.getState(); }
    // The key's name, empty when it has none.
    virtual QvCore::String getName() const { return getKeyName(mCode); }
    // Shortcut text: the held modifiers as "Cmd+Shift+Ctrl+Alt+", then the key's name or "?".
    virtual QvCore::String getFullName(bool localizedWords) const;

    // ---- Modifiers and modes (forwarded to the nested states) ----
    virtual bool noModifiersArePressed() const { return mModifiers.noModifiersArePressed(); }
    virtual bool modifierKeyIsPressed(unsigned int mask) const {
        return mModifiers.modifierKeyIsPressed(mask);
    }
    virtual bool modifierComboIsPressed(unsigned int mask) const {
        return mModifiers.modifierComboIsPressed(mask);
    }
    virtual bool altKeyIsPressed() const { return mModifiers.altKeyIsPressed(); }
    virtual bool cmdKeyIsPressed() const { return mModifiers.cmdKeyIsPressed(); }
    virtual bool winKeyIsPressed() const { return mModifiers.winKeyIsPressed(); }
    virtual bool metaKeyIsPressed() const { return mModifiers.metaKeyIsPressed(); }
    virtual bool ctrlKeyIsPressed() const { return mModifiers.ctrlKeyIsPressed(); }
    virtual bool optionKeyIsPressed() const { return mModifiers.optionKeyIsPressed(); }
    virtual bool shiftKeyIsPressed() const { return mModifiers.shiftKeyIsPressed(); }
    virtual bool capsLockKeyIsActive() const { return mModes.capsLockKeyIsActive(); }
    virtual bool numLockKeyIsActive() const { return mModes.numLockKeyIsActive(); }

    // "Key:<name> <modifier log text> <mode log text>".
    virtual QvCore::String getLogInfo() const;
    // "keydown", "keyup", or empty for no event.
    QvCore::String getW3CEventName() const;

    // ---- Key tables ----
    // The name of a code, empty when it has none.
    static QvCore::String getKeyName(VirtKeyCode code);
    // The lowest code whose name equals the bytes, ASCII case ignored; kNoKey when none.
    static VirtKeyCode mapKeyNameToCode(std::string_view name);
    // The key that types the character on a US layout, shifted or not; kNoKey when none.
    static VirtKeyCode mapUnicodeToKeyCode(unsigned short character);
    // The lowest character that the key types; 0 when none.
    static unsigned short mapKeyCodeToUnicode(VirtKeyCode code);
    // ORs the words of a script's modifier list ("capslock", "numlock", "alt", "shift",
    // "control", "win", "meta"; any case and separators) into the two bit words.
    static void parseModeAndMods(const QvCore::String& text, unsigned int& modeBits,
                                 unsigned int& modifierBits);

private:
    static void initializeStatics();
    // The table entry of a code, null when the code has no name or lies outside the table.
    static const char* nameOf(VirtKeyCode code);

    // Plain arrays, so that no constructor or destructor runs at load or unload.
    static const char* mKeyCodeToName[kTableSize];
    static VirtKeyCode mUnicodeToKeyCode[kTableSize];
    static bool mStaticsInitialized;

    VirtKeyCode mCode = kNoKey;
    unsigned short mUnicodeChar = 0;
    KeyModifierState mModifiers;
    KeyModeState mModes;
    EventID mEventType = kNoEvent;
    KeyLocation mKeyLocation = kLocationUnset;
};

} // namespace Trelis
