// W3CKeyboardEventProperties.cpp: the members of "KeyboardEvent" objects and its constants.
#include "events/W3CKeyboardEventProperties.h"

#include "events/W3CKeyboardEventObject.h"
#include "model/PropertyFlags.h"
#include "qvcore/Array.h"
#include "qvcore/ErrorCodes.h"

namespace Trelis {

namespace {

// Maps the script members of keyboard events to the event object. Each table row ties a name to an
// id, and get or call switches on that id after checking that the object is a keyboard event.
// Values come from the event's KeyState, while the two methods are passed on to the event itself.
// A second component serves the key location constants, whose values are computed from their ids.
enum KeyboardMemberID : std::uint32_t {
    kCtrlKey = 1204,
    kAltKey = 1205,
    kShiftKey = 1206,
    kMetaKey = 1207,
    kKeyName = 1304,
    kKeyIdentifier = 1305,
    kKeyLocation = 1306,
    kGetModifierState = 103,
    kInitKeyboardEvent = 104,
};

// The constants take the ids 1300 to 1303, directly below kKeyName (1304), so a further one would
// collide with it.
constexpr std::uint32_t kFirstLocationID = 1300;

// The modifier keys themselves (and no key) leave the modifier booleans undefined.
bool isModifierOrNoKey(VirtKeyCode code) {
    return code == 16 || code == 17 || code == 18 || code == 91 || code == KeyState::kNoKey;
}

// kMetaKey is handled by the default, so pass only the four modifier member ids, as get does.
unsigned int modifierOfMember(std::uint32_t id) {
    switch (id) {
    case kCtrlKey: return KeyModifierState::kControl;
    case kAltKey: return KeyModifierState::kAlt;
    case kShiftKey: return KeyModifierState::kShift;
    default: return KeyModifierState::kCommand;
    }
}

} // namespace

// ---- Members ----

const QvCore::LivePropertyInfo W3CKeyboardEventProperties::kRows[] = {
    {"keyName", kKeyName, kFlagsValueReadOnly, nullptr},
    {"keyIdentifier", kKeyIdentifier, kFlagsValueReadOnly, nullptr},
    {"keyLocation", kKeyLocation, kFlagsValueReadOnly, nullptr},
    {"ctrlKey", kCtrlKey, kFlagsValueReadOnly, nullptr},
    {"altKey", kAltKey, kFlagsValueReadOnly, nullptr},
    {"shiftKey", kShiftKey, kFlagsValueReadOnly, nullptr},
    {"metaKey", kMetaKey, kFlagsValueReadOnly, nullptr},
    {"getModifierState", kGetModifierState, kFlagsValueMethod, nullptr},
    {"initKeyboardEvent", kInitKeyboardEvent, kFlagsValueMethod, nullptr},
    {}, // end of table
};

int W3CKeyboardEventProperties::get(QvCore::LiveObject& object, std::uint32_t id,
                                    QvCore::Variant& value, QvCore::Error* error) {
    // The cast is the type check: an object of another class is answered by notMine before the
    // value is touched.
    auto* event = dynamic_cast<W3CKeyboardEventObject*>(&object);
    if (!event) return notMine(id, error);
    const KeyState& key = event->getKeyState();
    // Clearing first lets a case return 0 without setting anything, which the script sees as
    // undefined.
    value.clear();
    switch (id) {
    case kKeyName: {
        const QvCore::String name = KeyState::getKeyName(key.getCode());
        // A key without a name reads as undefined, not as an empty string.
        if (!name.isEmpty()) value = QvCore::Variant(name);
        return 0;
    }
    case kKeyIdentifier: event->getKeyIdentifier(value); return 0;
    case kKeyLocation: value = QvCore::Variant(static_cast<int>(key.getKeyLocation())); return 0;
    case kCtrlKey:
    case kAltKey:
    case kShiftKey:
    case kMetaKey:
        // While the key is 16, shiftKey reads undefined; with a letter key it is true or false.
        if (!isModifierOrNoKey(key.getCode()))
            value = QvCore::Variant(key.modifierKeyIsPressed(modifierOfMember(id)));
        return 0;
    default: return notMine(id, error);
    }
}

int W3CKeyboardEventProperties::call(QvCore::LiveObject& object, std::uint32_t id,
                                     const QvCore::Array& args, QvCore::Variant& result,
                                     QvCore::Error* error) {
    auto* event = dynamic_cast<W3CKeyboardEventObject*>(&object);
    if (!event) return QvCore::LiveComponent::call(object, id, args, result, error);
    result.clear();
    switch (id) {
    case kGetModifierState:
        // Any other number of arguments gives undefined, not an error.
        if (args.length() == 1) event->getModifierState(args[0].toString(), result);
        return 0;
    // Goes through initEventFromArgs because that is where an event in dispatch is protected from
    // being changed.
    case kInitKeyboardEvent: return event->initEventFromArgs(args, error);
    default: return QvCore::LiveComponent::call(object, id, args, result, error);
    }
}

// ---- Constants ----

const QvCore::LivePropertyInfo W3CKeyboardEventStaticProperties::kRows[] = {
    {"DOM_KEY_LOCATION_STANDARD", kFirstLocationID + 0, kFlagsValueReadOnly, nullptr},
    {"DOM_KEY_LOCATION_LEFT", kFirstLocationID + 1, kFlagsValueReadOnly, nullptr},
    {"DOM_KEY_LOCATION_RIGHT", kFirstLocationID + 2, kFlagsValueReadOnly, nullptr},
    {"DOM_KEY_LOCATION_NUMPAD", kFirstLocationID + 3, kFlagsValueReadOnly, nullptr},
    {}, // end of table
};

int W3CKeyboardEventStaticProperties::get(QvCore::LiveObject&, std::uint32_t id,
                                          QvCore::Variant& value, QvCore::Error* error) {
    // The object is not looked at, so the constants do not depend on any event. The id 1302 passes
    // the check and gives 1302 - 1300 = 2.
    if (id < kFirstLocationID || id > kFirstLocationID + 3) return notMine(id, error);
    value = QvCore::Variant(static_cast<int>(id - kFirstLocationID));
    return 0;
}

} // namespace Trelis
