// KeyboardStateObject.cpp: the script snapshot of the keyboard state.
#include "events/KeyboardStateObject.h"

#include "model/PropertyFlags.h"
#include "qvcore/ErrorCodes.h"

namespace Trelis {

namespace {

enum KeyboardStateID : std::uint32_t {
    kKeyName = 0,
    kCtrlKey = 1,
    kShiftKey = 2,
    kAltKey = 3,
    kMetaKey = 4,
};

} // namespace

const QvCore::LivePropertyInfo KeyboardStateObject::kRows[] = {
    {"keyName", kKeyName, kFlagsReadOnly, "string"},
    {"ctrlKey", kCtrlKey, kFlagsReadOnly, "boolean"},
    {"shiftKey", kShiftKey, kFlagsReadOnly, "boolean"},
    {"altKey", kAltKey, kFlagsReadOnly, "boolean"},
    {"metaKey", kMetaKey, kFlagsReadOnly, "boolean"},
    {}, // end of table
};

KeyboardStateObject::KeyboardStateObject(const KeyState& state)
    : PropertyComponent("KeyboardState"), mKeyState(state) {}

int KeyboardStateObject::get(std::uint32_t id, QvCore::Variant& value, QvCore::Error* error) {
    value.clear();
    switch (id) {
    case kKeyName: {
        const QvCore::String name = KeyState::getKeyName(mKeyState.getCode());
        if (!name.isEmpty()) value = QvCore::Variant(name);
        return 0;
    }
    case kCtrlKey:
        value = QvCore::Variant(mKeyState.modifierKeyIsPressed(KeyModifierState::kControl));
        return 0;
    case kShiftKey:
        value = QvCore::Variant(mKeyState.modifierKeyIsPressed(KeyModifierState::kShift));
        return 0;
    case kAltKey:
        value = QvCore::Variant(mKeyState.modifierKeyIsPressed(KeyModifierState::kAlt));
        return 0;
    case kMetaKey:
        value = QvCore::Variant(mKeyState.modifierKeyIsPressed(KeyModifierState::kCommand));
        return 0;
    default: return notMine(id, error);
    }
}

} // namespace Trelis
