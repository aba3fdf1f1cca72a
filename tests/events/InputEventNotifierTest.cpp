// InputEventNotifierTest.cpp: mouse and keyboard notifiers dispatch to their element, and a
// prevented default reaches the caller; the keyboard state object.
#include "EventScriptFixture.h"

#include "events/InputEventNotifier.h"
#include "events/KeyboardStateObject.h"
#include "qvcore/ErrorCodes.h"

namespace Trelis {
namespace {

using InputEventNotifiers = EventScriptFixture;

MouseState mouseAt(TestEventNode* target, int type) {
    MouseState state(type, MouseState::kPrimary, 100, 200, 10, 20, 2);
    state.setTarget(target);
    return state;
}

TEST_F(InputEventNotifiers, MouseEventsBubbleAndAPreventedDefaultReachesTheCaller) {
    run("var seen = [];"
        "group.addEventListener('mousedown', function (e) {"
        "  seen.push([e.type, e.target === button, e.view === button, e.detail, e.button,"
        "             e.screenX, e.clientY, e.ctrlKey, e.cancelable].join());"
        "  e.preventDefault(); });"
        "group.addEventListener('mousemove', function (e) {"
        "  seen.push([e.type, e.detail, e.cancelable].join()); e.preventDefault(); });");
    const MouseEventNotifier down(mouseAt(mButton, MouseState::kMouseDown),
                                  KeyModifierState(KeyModifierState::kControl), KeyModeState());
    EXPECT_TRUE(down.isDefaultPrevented());
    const MouseEventNotifier move(mouseAt(mButton, MouseState::kMouseMove), KeyModifierState(),
                                  KeyModeState());
    EXPECT_FALSE(move.isDefaultPrevented()); // moves cannot be prevented
    EXPECT_EQ(run("seen.join(' | ')").getString().toUTF8(),
              "mousedown,true,true,2,0,100,20,true,true | mousemove,,false");
}

TEST_F(InputEventNotifiers, MouseEventsWithoutTypeOrValidTargetAreNotDispatched) {
    run("var calls = 0; button.addEventListener('mousedown', function () { calls++; });");
    EXPECT_FALSE(
        MouseEventNotifier(mouseAt(nullptr, MouseState::kMouseDown), {}, {}).isDefaultPrevented());
    EXPECT_FALSE(MouseEventNotifier(mouseAt(mButton, 0), {}, {}).isDefaultPrevented());
    EXPECT_FALSE(MouseEventNotifier(mouseAt(mButton, 9), {}, {}).isDefaultPrevented());
    mButton->invalidate();
    EXPECT_FALSE(
        MouseEventNotifier(mouseAt(mButton, MouseState::kMouseDown), {}, {}).isDefaultPrevented());
    EXPECT_EQ(run("calls").getDouble(), 0);
}

TEST_F(InputEventNotifiers, TheEventIsInvalidatedAfterTheNotification) {
    run("var kept; button.addEventListener('click', function (e) { kept = e; });");
    MouseEventNotifier(mouseAt(mButton, MouseState::kClick), {}, {});
    EXPECT_NE(runFailing("kept.type"), 0);
}

TEST(KeyboardStateObject, MembersReadTheSnapshot) {
    struct Case {
        KeyState key;
        const char* keyName; // null: undefined
        bool ctrl, shift, alt, meta;
    };
    const Case kCases[] = {
        {KeyState(), nullptr, false, false, false, false},
        {KeyState(65, 'A', KeyModifierState::kControl | KeyModifierState::kShift, 0,
                  KeyState::kKeyDown, KeyState::kLocationStandard),
         "A", true, true, false, false},
        {KeyState(600, 0, KeyModifierState::kAlt | KeyModifierState::kCommand, 0,
                  KeyState::kKeyDown, KeyState::kLocationStandard),
         nullptr, false, false, true, true},
    };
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
