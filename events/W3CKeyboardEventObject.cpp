// W3CKeyboardEventObject.cpp: "KeyboardEvent": components, key identifier, modifier state and
// initKeyboardEvent.
#include "events/W3CKeyboardEventObject.h"

#include "events/ModifierStateQuery.h"
#include "events/W3CKeyboardEventProperties.h"
#include "model/ArgumentHelpers.h"
#include "model/RuntimeError.h"
#include "model/SharedComponent.h"
#include "qvcore/Array.h"
#include "qvcore/ErrorCodes.h"

namespace Trelis {

namespace {

// Implements the keyboard event on top of the UI event. Both constructors attach two components
// shared by all keyboard events, and the destructor detaches them. The key itself is a KeyState,
// taken over from the host or built by initKeyboardEvent from script arguments, and the log text,
// the modifier query and the key identifier are all derived from it.
SharedComponent<W3CKeyboardEventStaticProperties> sStaticProperties;
SharedComponent<W3CKeyboardEventProperties> sProperties;

// Keys whose identifier is their name rather than their character.
bool hasNamedIdentifier(VirtKeyCode code) {
    // A code listed here makes getKeyIdentifier answer with the key's name; other codes get the
    // "U+" form. Both ranges below include their ends.
    switch (code) {
    case 12:
    case 13:
    case 16:
    case 17:
    case 18:
    case 20:
    case 45:
    case 47:
    case 91:
    case 144:
    case 145: return true;
    default: return (code >= 33 && code <= 40) || (code >= 112 && code <= 135);
    }
}

// A type other than these two, such as the default "keyboard", counts as no key event.
KeyState::EventID eventIDOfType(const QvCore::String& type) {
    if (type == "keydown") return KeyState::kKeyDown;
    if (type == "keyup") return KeyState::kKeyUp;
    return KeyState::kNoEvent;
}

// The key of initKeyboardEvent's identifier: a key name ("Enter", "F5", "a"), else a character
// code (65); no key for anything else.
VirtKeyCode keyCodeOfIdentifier(const QvCore::Variant& identifier) {
    // The name is tried first, so text that is a key name is never read as a number.
    const VirtKeyCode named = KeyState::mapKeyNameToCode(identifier.toString().toUTF8());
    if (named != KeyState::kNoKey) return named;
    const double character = identifier.toNumber();
    // The range is tested before the cast because converting a double outside the target's range
    // is undefined in C++. A fraction is cut off: 65.7 becomes 65.
    if (!(character >= 0 && character <= 0xFFFF)) return KeyState::kNoKey; // NaN included
    return KeyState::mapUnicodeToKeyCode(static_cast<unsigned short>(character));
}

} // namespace

W3CKeyboardEventObject::W3CKeyboardEventObject()
    : WzUIEventObject("KeyboardEvent", "keyboard", true, false, false, QvCore::Variant(), 1) {
    addComponent(sStaticProperties.acquire());
    addComponent(sProperties.acquire());
}

W3CKeyboardEventObject::W3CKeyboardEventObject(const KeyState& key, const QvCore::Variant& view,
                                               bool captures, bool bubbles, bool cancelable)
    : WzUIEventObject("KeyboardEvent", key.getW3CEventName(), captures, bubbles, cancelable, view,
                      1),
      mKeyState(key) {
    addComponent(sStaticProperties.acquire());
    addComponent(sProperties.acquire());
}

W3CKeyboardEventObject::~W3CKeyboardEventObject() {
    // The component is detached while this event still has its hold on it, and released after
    // that. Each acquire in a constructor needs its one release here.
    removeComponent(sProperties.get());
    sProperties.release();
    removeComponent(sStaticProperties.get());
    sStaticProperties.release();
}

QvCore::String W3CKeyboardEventObject::getLogInfo() const {
    return QvCore::String().print("%ls %ls", WzUIEventObject::getLogInfo().wstr(),
                                  mKeyState.getLogInfo().wstr());
}

void W3CKeyboardEventObject::getModifierState(const QvCore::String& name,
                                              QvCore::Variant& result) const {
    queryModifierState(name, mKeyState.getKeyboardModifiers(), mKeyState.getKeyboardMode(), result);
}

void W3CKeyboardEventObject::getKeyIdentifier(QvCore::Variant& result) const {
    result.clear();
    const VirtKeyCode code = mKeyState.getCode();
    if (hasNamedIdentifier(code)) {
        const QvCore::String name = KeyState::getKeyName(code);
        // The key table spells this name with a space, the identifier without.
        result = QvCore::Variant(name == "Num Lock" ? QvCore::String("NumLock") : name);
        return;
    }
    // Character 0 means there is none and leaves the result undefined. The character 65 gives
    // "U+0041".
    if (const unsigned short character = mKeyState.getUnicodeChar())
        result = QvCore::Variant(QvCore::String().print("U+%04X", character));
}

int W3CKeyboardEventObject::clone(QvCore::LiveObject*& out) {
    out = new W3CKeyboardEventObject();
    return 0;
}

int W3CKeyboardEventObject::initEventFromArgs(const QvCore::Array& args, QvCore::Error* error) {
    // An event being dispatched is left as it is, and the call still reports success.
    if (isDispatching()) return 0;
    return initKeyboardEvent(args, error);
}

int W3CKeyboardEventObject::initKeyboardEvent(const QvCore::Array& args, QvCore::Error* error) {
    // The script call has no detail argument: its fifth item is the key identifier. A 0 takes that
    // place, so that initUIEvent does not read the identifier as the detail.
    const QvCore::Array uiArgs{args[0], args[1], args[2], args[3], QvCore::Variant(0)};
    if (const int code = initUIEvent(uiArgs, error)) return code;
    if (args.length() != 7) return setError(QvCore::kErrMissingArgument, 0, error);
    // The argument helpers can throw, for instance on a location that is not an integer; here that
    // becomes a returned error code. mKeyState is assigned last, so such a failure leaves the old
    // key in place.
    return catchAtBoundary(error, [&] {
        const VirtKeyCode code = keyCodeOfIdentifier(args[4]);
        unsigned int modes = 0;
        unsigned int modifiers = 0;
        if (args[5].isDefined()) KeyState::parseModeAndMods(args[5].toString(), modes, modifiers);
        const int location = getCheckedInt(args[6]);
        // getType() already gives the new type, because initUIEvent ran first; "keyup" makes this
        // a key-up state.
        mKeyState =
            KeyState(code, KeyState::mapKeyCodeToUnicode(code), modifiers, modes,
                     eventIDOfType(getType()), static_cast<KeyState::KeyLocation>(location));
    });
}

} // namespace Trelis
