// DrawStateObject.cpp: the members of the "onDraw" argument.
#include "graphics/DrawStateObject.h"

#include "model/PropertyFlags.h"

#include <iterator>

namespace Trelis {

namespace {

// Answers the state flags of one draw from copies taken when the object is constructed. A script
// read finds its id through the row table, and get turns that id into a stored flag or a question
// to the stored modifier or mode state. The ids run from 0 without gaps, which the size check
// below the table relies on.
enum DrawStateMember : std::uint32_t {
    kMouseOver = 0,
    kLeftButtonPressed = 1,
    kMiddleButtonPressed = 2,
    kRightButtonPressed = 3,
    kHasFocus = 4,
    kShiftKeyPressed = 5,
    kCtrlKeyPressed = 6,
    kCmdKeyPressed = 7,
    kOptKeyPressed = 8,
    kAltKeyPressed = 9,
    kNumLockKeyPressed = 10,
    kCapsLockKeyPressed = 11,
};

} // namespace

const QvCore::LivePropertyInfo DrawStateObject::kRows[] = {
    {"mouseOver", kMouseOver, kFlagsReadOnly, nullptr},
    {"leftButtonPressed", kLeftButtonPressed, kFlagsReadOnly, nullptr},
    {"middleButtonPressed", kMiddleButtonPressed, kFlagsReadOnly, nullptr},
    {"rightButtonPressed", kRightButtonPressed, kFlagsReadOnly, nullptr},
    {"hasFocus", kHasFocus, kFlagsReadOnly, nullptr},
    {"shiftKeyPressed", kShiftKeyPressed, kFlagsReadOnly, nullptr},
    {"ctrlKeyPressed", kCtrlKeyPressed, kFlagsReadOnly, nullptr},
    {"cmdKeyPressed", kCmdKeyPressed, kFlagsReadOnly, nullptr},
    {"optKeyPressed", kOptKeyPressed, kFlagsReadOnly, nullptr},
    {"altKeyPressed", kAltKeyPressed, kFlagsReadOnly, nullptr},
    {"numLockKeyPressed", kNumLockKeyPressed, kFlagsReadOnly, nullptr},
    {"capsLockKeyPressed", kCapsLockKeyPressed, kFlagsReadOnly, nullptr},
    {}, // end of table
};
// The last id is 11, so there are 12 members, and the end row makes 13, which is 11 + 2. A member
// added after the last one must take its place in this check, or the build stops.
static_assert(std::size(DrawStateObject::kRows) == kCapsLockKeyPressed + 2,
              "one row per member, then the end row");

// Copies all three arguments, so the caller's own objects need not outlive the draw even when a
// script keeps this one.
DrawStateObject::DrawStateObject(const Flags& flags, const KeyModifierState& modifiers,
                                 const KeyModeState& modes)
    : mFlags(flags), mModifiers(modifiers), mModes(modes) {}

// Each case only picks the boolean, and the shared tail stores it. An unknown id returns before
// that, leaving value untouched.
int DrawStateObject::get(std::uint32_t id, QvCore::Variant& value, QvCore::Error* error) {
    bool answer = false;
    switch (id) {
    case kMouseOver: answer = mFlags.mouseOver; break;
    case kLeftButtonPressed: answer = mFlags.leftButtonPressed; break;
    case kMiddleButtonPressed: answer = mFlags.middleButtonPressed; break;
    case kRightButtonPressed: answer = mFlags.rightButtonPressed; break;
    case kHasFocus: answer = mFlags.hasFocus; break;
    case kShiftKeyPressed:
        answer = mModifiers.modifierKeyIsPressed(KeyModifierState::kShift);
        break;
    case kCtrlKeyPressed:
        answer = mModifiers.modifierKeyIsPressed(KeyModifierState::kControl);
        break;
    case kCmdKeyPressed:
        answer = mModifiers.modifierKeyIsPressed(KeyModifierState::kCommand);
        break;
    // The same key on both platforms' names.
    case kOptKeyPressed:
    // optKeyPressed falls through to here, so it and altKeyPressed give the same answer.
    case kAltKeyPressed: answer = mModifiers.modifierKeyIsPressed(KeyModifierState::kAlt); break;
    case kNumLockKeyPressed: answer = mModes.modeKeyIsActive(KeyModeState::kNumLock); break;
    case kCapsLockKeyPressed: answer = mModes.modeKeyIsActive(KeyModeState::kCapsLock); break;
    default: return notMine(id, error);
    }
    value = QvCore::Variant(answer);
    return 0;
}

} // namespace Trelis
