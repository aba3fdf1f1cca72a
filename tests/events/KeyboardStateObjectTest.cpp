// KeyboardStateObjectTest.cpp: the members of `environment.keyboardState` snapshots.
#include "events/KeyboardStateObject.h"
#include "qvcore/ErrorCodes.h"

#include <gtest/gtest.h>

#include <utility>

namespace Trelis {
namespace {

TEST(KeyboardStateObject, MembersReadTheSnapshot) {
    struct Case {
        KeyState key;
        const char* keyName; // null: undefined
        bool ctrl, shift, alt, meta;
    };
    // clang-format off
    const Case kCases[] = {
        {KeyState(), nullptr, false, false, false, false},
        {KeyState(65, 'A', KeyModifierState::kControl | KeyModifierState::kShift, 0, KeyState::kKeyDown, KeyState::kLocationStandard), "A", true, true, false, false},
        {KeyState(600, 0, KeyModifierState::kAlt | KeyModifierState::kCommand, 0, KeyState::kKeyDown, KeyState::kLocationStandard), nullptr, false, false, true, true},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.key.getCode());
        auto* object = new KeyboardStateObject(c.key);
        EXPECT_EQ(object->getClassName(), QvCore::String("KeyboardState"));
        QvCore::Variant value;
        ASSERT_EQ(object->get("keyName", value), 0);
        if (c.keyName)
            EXPECT_EQ(value, QvCore::Variant(c.keyName));
        else
            EXPECT_TRUE(value.isUndefined());
        const std::pair<const char*, bool> kFlags[] = {
            {"ctrlKey", c.ctrl}, {"shiftKey", c.shift}, {"altKey", c.alt}, {"metaKey", c.meta}};
        for (const auto& [name, expected] : kFlags) {
            ASSERT_EQ(object->get(name, value), 0) << name;
            EXPECT_EQ(value, QvCore::Variant(expected)) << name;
        }
        EXPECT_EQ(object->get(7, value), QvCore::kErrNotHandled);
        object->release();
    }
    EXPECT_EQ(KeyboardStateObject::getInstanceCount(), 0);
}

} // namespace
} // namespace Trelis
