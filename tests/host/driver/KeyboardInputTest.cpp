// KeyboardInputTest.cpp: keys as the simulated user sends them: event fields, key state during
// the event, and the character message that a handler may take away.
#include "DriverFixture.h"

#include "driver/KeyboardInput.h"
#include "driver/WindowActions.h"

#include "moxui/ui/UI_SubView.h"
#include "win32/Keyboard.h"
#include "win32/WindowTable.h"

#include <climits>
#include <string>
#include <vector>

namespace {

using namespace moxui::ui;

// A view that records the characters it receives.
class CharacterSink : public UI_SubView {
public:
    bool UI_HandleCharacter(char16_t c) override {
        text.push_back(c);
        return true;
    }
    std::u16string text;
};

class KeyboardInput : public DriverWorld {
protected:
    void SetUp() override {
        DriverWorld::SetUp();
        sink = new CharacterSink;
        window->ChildPushBack(sink);
        driver::Focus(*sink);
        sink->UI_AddCustomKeyboardEventFunction(boost::shared_ptr<KeyboardEventFunction>(
            new KeyboardEventFunction([this](UI_Node*, const KeyboardEvent& e, bool& handled) {
                events.push_back(e);
                shiftHeldDuringEvent = GetKeyState(VK_SHIFT) < 0;
                keyHeldDuringEvent =
                    GetKeyState(e.GetOSCode() < 0 ? -e.GetOSCode() : e.GetOSCode()) < 0;
                handled = consume;
                return consume;
            })));
    }

    boost::intrusive_ptr<CharacterSink> sink;
    std::vector<KeyboardEvent> events;
    bool consume = false;
    bool shiftHeldDuringEvent = false;
    bool keyHeldDuringEvent = false;
};

TEST_F(KeyboardInput, KeysReportHostCodesCharactersAndMessages) {
    struct Case {
        int key;
        unsigned mods;
        int code;
        short osCode;
        char16_t ch;
        UINT msg;
    };
    const Case kCases[] = {
        {'A', 0, KeyboardCode::kPrintable, 'A', u'a', WM_KEYDOWN},
        {'A', KeyboardEvent::kModShift, KeyboardCode::kPrintable, 'A', u'A', WM_KEYDOWN},
        {'S', KeyboardEvent::kModMnemonic, KeyboardCode::kPrintable, 'S', u's', WM_SYSKEYDOWN},
        {VK_RETURN, 0, KeyboardCode::kReturn, VK_RETURN, u'\r', WM_KEYDOWN},
        {driver::kNumpadEnter, 0, KeyboardCode::kEnter, VK_RETURN, u'\r', WM_KEYDOWN},
        {VK_ESCAPE, 0, KeyboardCode::kEscape, VK_ESCAPE, 0x1B, WM_KEYDOWN},
        {VK_LEFT, 0, KeyboardCode::kArrow, -37, 0, WM_KEYDOWN},
        {VK_DOWN, 0, KeyboardCode::kArrow, -40, 0, WM_KEYDOWN},
        {VK_F1, 0, KeyboardCode::kFunction, VK_F1, 0, WM_KEYDOWN},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.key);
        events.clear();
        driver::PressKey(c.key, c.mods);
        ASSERT_EQ(events.size(), 2u);
        const KeyboardEvent& down = events[0];
        EXPECT_TRUE(down.IsActionKeyDown());
        EXPECT_EQ(down.GetCode().GetValue(), c.code);
        EXPECT_EQ(down.GetOSCode(), c.osCode);
        EXPECT_EQ(down.GetCharacter(0), c.ch);
        EXPECT_EQ(down.GetModKey(), c.mods);
        EXPECT_EQ(down.GetOSEvent().GetMsg(), c.msg);
        EXPECT_TRUE(events[1].IsActionKeyUp());
    }
}

TEST_F(KeyboardInput, KeyAndModifiersAreHeldOnlyDuringThePress) {
    driver::PressKey('B', KeyboardEvent::kModShift);
    EXPECT_TRUE(shiftHeldDuringEvent); // the key up still sees them held
    EXPECT_TRUE(keyHeldDuringEvent);
    EXPECT_EQ(GetKeyState(VK_SHIFT), 0);
    EXPECT_EQ(GetKeyState('B'), 0);
    driver::KeyDown('C');
    EXPECT_LT(GetKeyState('C'), 0);
    driver::KeyUp('C');
    EXPECT_EQ(GetKeyState('C'), 0);
}

TEST_F(KeyboardInput, TypedCharactersReachTheFocusedNodeUnlessTakenFromTheQueue) {
    driver::TypeText(u"Hi 2\u00e9");
    EXPECT_EQ(sink->text, u"Hi 2\u00e9");
    EXPECT_EQ(events[2].GetModKey(), 0u);
    EXPECT_EQ(events[0].GetModKey(), static_cast<unsigned>(KeyboardEvent::kModShift)); // capital H

    // A handler that cancels the key removes its pending character, as an edit filter does.
    sink->text.clear();
    sink->UI_AddCustomPreKeyboardEventFunction(boost::shared_ptr<KeyboardEventFunction>(
        new KeyboardEventFunction([this](UI_Node*, const KeyboardEvent& e, bool& handled) {
            if (e.GetCharacter(0) != u'x') return false;
            MSG m;
            PeekMessageW(&m, window->GetPlatformWindow(), WM_CHAR, WM_CHAR, PM_REMOVE);
            handled = true;
            return true;
        })));
    driver::TypeText(u"axb");
    EXPECT_EQ(sink->text, u"ab");
    EXPECT_EQ(win32sim::PendingMessageCount(window->GetPlatformWindow()), 0);
}

TEST_F(KeyboardInput, ACharacterQueuedForANativeChildWindowIsHandedToThatWindow) {
    // A child window with its own platform window, as a text edit's inner item is.
    class CharacterWindow : public OS_Window {
    public:
        bool UI_HandleCharacter(char16_t c) override {
            text.push_back(c);
            return true;
        }
        std::u16string text;
    };
    const boost::intrusive_ptr<CharacterWindow> child(new CharacterWindow);
    child->UI_CreateWindow(u"", nullptr, RECT{INT_MIN, INT_MIN, INT_MIN, INT_MIN}, 0, 0);
    sink->ChildPushBack(child);
    driver::Focus(*child);
    driver::TypeText(u"a\r");
    EXPECT_EQ(child->text, u"a\r");
    EXPECT_EQ(child->GetMessageCount(WM_CHAR), 2);
    EXPECT_EQ(window->GetMessageCount(WM_CHAR), 0);
}

TEST_F(KeyboardInput, ControlAndAltTypeNoCharacterAndHandledIsReported) {
    driver::PressKey('A', KeyboardEvent::kModControl);
    driver::PressKey('A', KeyboardEvent::kModMnemonic);
    EXPECT_TRUE(sink->text.empty());
    consume = true;
    EXPECT_TRUE(driver::PressKey(VK_TAB));
    consume = false;
    EXPECT_FALSE(driver::PressKey(VK_TAB));
    EXPECT_EQ(sink->text, u"\t\t"); // a consumed key still types its character
}

TEST_F(KeyboardInput, KeysWithoutActiveWindowAreAnError) {
    driver::Deactivate(*window);
    EXPECT_THROW(driver::PressKey('A'), driver::DriverError);
}

} // namespace
