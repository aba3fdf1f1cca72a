// HostInputTranslationTest.cpp: host keys, buttons, actions and positions mapped to the toolkit's
// key and mouse values, and the over, out and click events made from a widget's memory.
#include "widgets/HostInputTranslation.h"

#include "moxui/ui/UI_SubView.h"
#include "support/TestElements.h"
#include "win32/Keyboard.h"

#include <gtest/gtest.h>

#include <vector>

namespace Trelis {

namespace {

using moxui::ui::KeyboardCode;
using moxui::ui::KeyboardEvent;
using moxui::ui::MouseEvent;
using moxui::ui::PointerEvent;

class KeyTranslation : public ::testing::Test {
protected:
    void TearDown() override { win32sim::ResetKeyboard(); }
};

// A node at (30, 40) inside a window at (100, 200), for positions.
class MouseTranslation : public ::testing::Test {
protected:
    void SetUp() override {
        mRoot = new moxui::ui::UI_SubView;
        mRoot->UI_SetLocalRectF({100, 200, 300, 300});
        mNode = new moxui::ui::UI_SubView;
        mNode->UI_SetLocalRectF({30, 40, 50, 20});
        mRoot->ChildPushBack(mNode);
        mElement = new BareElement("Button");
        mWidget = new BareWidget(*mElement);
    }
    void TearDown() override {
        delete mWidget;
        mElement->release();
    }

    // Translates one host event with the fixture's tracking memory.
    int translate(int action, float x = 0, float y = 0, int button = 0) {
        mCount = translateMouseEvent(MouseEvent(action, {x, y}, button, 1), mStates, *mWidget,
                                     *mNode, mInside, mLast);
        return mCount;
    }
    int typeOf(int index) const { return mStates[index].getEventType(); }

    ToolkitModulesListed mModules;
    boost::intrusive_ptr<moxui::ui::UI_SubView> mRoot;
    boost::intrusive_ptr<moxui::ui::UI_SubView> mNode;
    BareElement* mElement = nullptr;
    BareWidget* mWidget = nullptr;
    MouseState mStates[kMaxTranslatedMouseStates];
    int mCount = 0;
    bool mInside = false;
    int mLast = 0;
};

} // namespace

TEST_F(KeyTranslation, CodesCharactersAndEventTypes) {
    struct Case {
        short osCode;
        int hostCode;
        char16_t character;
        int action;
        int key;
        unsigned short expectedCharacter;
        int type;
    };
    // clang-format off
    const Case kCases[] = {
        {65,  KeyboardCode::kPrintable, u'a', KeyboardEvent::kActionKeyDown,   65, u'a', KeyState::kKeyDown},
        {-65, KeyboardCode::kPrintable, u'a', KeyboardEvent::kActionKeyUp,     65, u'a', KeyState::kKeyUp},
        {-37, KeyboardCode::kArrow,     u'x', KeyboardEvent::kActionKeyDown,   37, 0,    KeyState::kKeyDown},
        {13,  KeyboardCode::kReturn,    u'\r', KeyboardEvent::kActionKeyDown,  13, 0,    KeyState::kKeyDown},
        {65,  KeyboardCode::kPrintable, u'a', KeyboardEvent::kActionKeyRepeat, 65, u'a', KeyState::kNoEvent},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.osCode);
        const KeyState key = translateKeyboardEvent(
            KeyboardEvent(c.action, c.osCode, c.hostCode, c.character, 0, {}));
        EXPECT_EQ(key.getCode(), c.key);
        EXPECT_EQ(key.getUnicodeChar(), c.expectedCharacter);
        EXPECT_EQ(key.getEventType(), c.type);
        EXPECT_EQ(key.getKeyLocation(), KeyState::kLocationStandard);
    }
}

TEST_F(KeyTranslation, ModifiersAndModesAreThoseHeldNow) {
    win32sim::SetKeyPressed(VK_CONTROL, true);
    win32sim::SetKeyPressed(VK_RWIN, true);
    win32sim::SetKeyToggled(VK_NUMLOCK, true);
    const KeyState key =
        translateKeyboardEvent(KeyboardEvent(1, 66, KeyboardCode::kPrintable, u'b', 0, {}));
    EXPECT_EQ(key.getKeyboardModifiers(), KeyModifierState::kControl | KeyModifierState::kCommand);
    EXPECT_EQ(key.getKeyboardMode(), KeyModeState::kNumLock);
}

TEST_F(KeyTranslation, MouseButtonsFollowTheButtonSwap) {
    struct Case {
        int virtualKey;
        bool swapped;
        unsigned bits;
    };
    const Case kCases[] = {
        {VK_LBUTTON, false, 1},   {VK_LBUTTON, true, 2}, {VK_RBUTTON, false, 2},
        {VK_RBUTTON, true, 1},    {VK_MBUTTON, true, 4}, {VK_XBUTTON1, false, 8},
        {VK_XBUTTON2, false, 16},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.virtualKey * 10 + c.swapped);
        win32sim::ResetKeyboard();
        win32sim::SetSwapButtons(c.swapped);
        win32sim::SetKeyPressed(c.virtualKey, true);
        EXPECT_EQ(currentMouseButtonsState().getState(), c.bits);
    }
}

TEST(MouseCodes, ButtonsAndActionsMapByNumber) {
    const int kButtons[][2] = {{0, -1}, {1, 0}, {2, 1}, {3, -1}, {4, 2}, {8, -1}};
    for (const auto& row : kButtons) {
        SCOPED_TRACE(row[0]);
        EXPECT_EQ(mouseButtonIndex(MouseEvent(1, {}, row[0], 1)), row[1]);
    }
    const int kActions[][2] = {{0, 0}, {1, 1}, {2, 2}, {3, 4}, {4, 0}, {5, 6}, {6, 0}};
    for (const auto& row : kActions) {
        SCOPED_TRACE(row[0]);
        EXPECT_EQ(mouseActionCode(PointerEvent(row[0], {})), row[1]);
    }
}

TEST_F(MouseTranslation, FirstMoveIsOverAndOutResetsIt) {
    // (host action, expected type)
    const int kSteps[][2] = {{3, 5}, {3, 4}, {5, 6}, {3, 5}};
    for (const auto& step : kSteps) {
        ASSERT_EQ(translate(step[0]), 1);
        EXPECT_EQ(typeOf(0), step[1]);
    }
}

TEST_F(MouseTranslation, ReleaseAfterPressOnTheWidgetGivesClickFirst) {
    struct Case {
        const char* name;
        std::vector<int> actions;
        int lastCount; // states written for the final release
    };
    const Case kCases[] = {
        {"down up", {1, 2}, 2},        {"down moves up", {3, 1, 3, 3, 2}, 2},
        {"down out up", {1, 5, 2}, 1}, {"down over up", {1, 5, 3, 2}, 1},
        {"up alone", {2}, 1},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        mInside = false;
        mLast = 0;
        for (int action : c.actions)
            translate(action, 5, 6, MouseEvent::kButtonSecondary);
        ASSERT_EQ(mCount, c.lastCount);
        if (c.lastCount == 2) {
            EXPECT_EQ(typeOf(0), MouseState::kClick);
            EXPECT_EQ(mStates[0].getButton(), MouseState::kSecondary);
            EXPECT_EQ(mStates[0].getClientX(), 5);
        }
        EXPECT_EQ(typeOf(mCount - 1), MouseState::kMouseUp);
        EXPECT_EQ(mStates[mCount - 1].getTarget(), mElement);
    }
}

TEST_F(MouseTranslation, PositionsRoundAndOutComesFromTheRoot) {
    struct Case {
        int action;
        float x, y;
        int clientX, clientY, screenX, screenY;
    };
    // clang-format off
    const Case kCases[] = {
        {1, 10.5f, -0.7f, 11,  0,  141, 239},
        {2, 10.4f, 2.5f,  10,  3,  140, 243},
        {5, 35.0f, 45.0f, 5,   5,  135, 245}, // root coordinates (35, 45) are (5, 5) in the node
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.action);
        translate(c.action, c.x, c.y, MouseEvent::kButtonPrimary);
        const MouseState& state = mStates[mCount - 1];
        EXPECT_EQ(state.getClientX(), c.clientX);
        EXPECT_EQ(state.getClientY(), c.clientY);
        EXPECT_EQ(state.getScreenX(), c.screenX);
        EXPECT_EQ(state.getScreenY(), c.screenY);
        EXPECT_EQ(state.getDetail(), 1);
    }
}

} // namespace Trelis
