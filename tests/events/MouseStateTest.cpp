// MouseStateTest.cpp: mouse event names, counted targets, and the pressed-button tests.
#include "events/MouseState.h"

#include <gtest/gtest.h>

namespace Trelis {
namespace {

TEST(MouseState, EventNamesOfTheSixTypesAndNoneOutside) {
    const char* const kNames[] = {"",          "mousedown", "mouseup",  "click",
                                  "mousemove", "mouseover", "mouseout", ""};
    for (int type = 0; type < 8; ++type) {
        SCOPED_TRACE(type);
        const MouseState state(type, MouseState::kPrimary, 0, 0, 0, 0, 0);
        EXPECT_EQ(state.getW3CEventName().toUTF8(), kNames[type]);
        EXPECT_EQ(state.isValid(), type != 0);
    }
    EXPECT_EQ(MouseState(-1, 0, 0, 0, 0, 0, 0).getW3CEventName().toUTF8(), "");
}

TEST(MouseState, CopiesShareTheTargetsByReference) {
    auto* target = new QvCore::LiveObject("Target");
    {
        MouseState state(MouseState::kMouseDown, MouseState::kSecondary, 1, 2, 3, 4, 2);
        state.setTarget(target);
        state.setRelatedTarget(target);
        EXPECT_EQ(target->getRefCount(), 3);
        MouseState copy(state);
        MouseState assigned;
        assigned = copy;
        EXPECT_EQ(target->getRefCount(), 7);
        EXPECT_EQ(assigned.getTarget(), target);
        EXPECT_EQ(assigned.getClientY(), 4);
        EXPECT_EQ(assigned.getButton(), MouseState::kSecondary);
        assigned.setTarget(nullptr);
        EXPECT_EQ(target->getRefCount(), 6);
    }
    EXPECT_EQ(target->getRefCount(), 1);
    target->release();
}

TEST(MouseButtonsState, NamedTestsNeedTheButtonAloneMaskTestsAnyBit) {
    struct Case {
        unsigned bits;
        bool none, primary, secondary, middle, x1, x2;
        const char* log;
    };
    const Case kCases[] = {
        {0, true, false, false, false, false, false, "MouseButtons:: "},
        {1, false, true, false, false, false, false, "MouseButtons:1: "},
        {2, false, false, true, false, false, false, "MouseButtons:2: "},
        {4, false, false, false, true, false, false, "MouseButtons:3: "},
        {8, false, false, false, false, true, false, "MouseButtons:4: "},
        {16, false, false, false, false, false, true, "MouseButtons:5: "},
        {3, false, false, false, false, false, false, "MouseButtons:12: "},
        {31, false, false, false, false, false, false, "MouseButtons:12345: "},
        {33, false, true, false, false, false, false, "MouseButtons:1: "},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.bits);
        const MouseButtonsState state(c.bits);
        EXPECT_EQ(state.noButtonsArePressed(), c.none);
        EXPECT_EQ(state.primaryButtonIsPressed(), c.primary);
        EXPECT_EQ(state.secondaryButtonIsPressed(), c.secondary);
        EXPECT_EQ(state.middleButtonIsPressed(), c.middle);
        EXPECT_EQ(state.xButton1IsPressed(), c.x1);
        EXPECT_EQ(state.xButton2IsPressed(), c.x2);
        EXPECT_EQ(state.getLogInfo().toUTF8(), c.log);
    }
    const MouseButtonsState both(3);
    EXPECT_TRUE(both.buttonIsPressed(MouseButtonsState::kPrimary));
    EXPECT_FALSE(both.buttonIsPressed(MouseButtonsState::kMiddle));
    EXPECT_TRUE(both.buttonComboIsPressed(3));
    EXPECT_FALSE(both.buttonComboIsPressed(1));
}

} // namespace
} // namespace Trelis
