// ModifierStateQuery.cpp: modifier and lock names of getModifierState.
#include "events/ModifierStateQuery.h"

#include "model/KeyModeState.h"
#include "model/KeyModifierState.h"

namespace Trelis {

namespace {

// Looks up a modifier or lock by name and reports whether its bit is set. The name is lower-cased
// and compared with a fixed table, and the row found decides which of the two bit sets is tested.
struct StateName {
    const char* name;
    unsigned int modifier; // a KeyModifierState bit, or 0
    unsigned int mode;     // a KeyModeState bit, or 0
};

// Names must be in lower case, since the lookup lower-cases only its argument.
const StateName kStateNames[] = {
    {"control", KeyModifierState::kControl, 0}, {"shift", KeyModifierState::kShift, 0},
    {"alt", KeyModifierState::kAlt, 0},         {"meta", KeyModifierState::kCommand, 0},
    {"win", KeyModifierState::kCommand, 0},     {"capslock", 0, KeyModeState::kCapsLock},
    {"numlock", 0, KeyModeState::kNumLock},
};

} // namespace

void queryModifierState(const QvCore::String& name, unsigned int modifierBits,
                        unsigned int modeBits, QvCore::Variant& result) {
    result.clear();
    const QvCore::String lower = name.toLower();
    for (const StateName& row : kStateNames) {
        if (lower != row.name) continue;
        // A zero modifier marks a lock row: "CapsLock" matches "capslock" and is tested in
        // modeBits.
        const bool held = row.modifier
                              ? KeyModifierState(modifierBits).modifierKeyIsPressed(row.modifier)
                              : KeyModeState(modeBits).modeKeyIsActive(row.mode);
        result = QvCore::Variant(held);
        return;
    }
}

} // namespace Trelis
