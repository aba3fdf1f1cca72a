// Ostrel_TrelisFactoryTest.cpp: the platform factory's element classes, messages and description.
#include "support/EntryObjectFixture.h"

#include "core/Ostrel_FrameworkInfo.h"
#include "core/Ostrel_ResourceNameService.h"
#include "core/Ostrel_TrelisFactory.h"
#include "driver/World.h"
#include "qvcore/Error.h"
#include "win32/Keyboard.h"
#include "win32/Monitors.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

namespace Trelis {

namespace {

class PlatformFactory : public EntryObjectFixture {};

class PlatformDescription : public ::testing::Test {
protected:
    void SetUp() override { driver::ResetWorld(); }
    void TearDown() override { driver::ResetWorld(); }
};

} // namespace

TEST(PlatformFactoryTable, ListsTheElementClassesInRegistrationOrder) {
    const char* const kOrder[] = {
        "Window",      "Button", "EditText",   "Progressbar", "Slider",  "StaticText",
        "Checkbox",    "Panel",  "Group",      "ListItem",    "ListBox", "DropDownList",
        "RadioButton", "Image",  "IconButton", "TreeView",    "Custom",  "Scrollbar"};
    const Ostrel_TrelisFactory::ElementClassTable& table = Ostrel_TrelisFactory::elementClasses();
    ASSERT_EQ(table.size(), std::size(kOrder));
    for (std::size_t i = 0; i < table.size(); ++i)
        EXPECT_EQ(std::string(table[i].scriptClass), kOrder[i]) << "row " << i;
}

TEST_F(PlatformFactory, RegistersTheClassesThatExist) {
    startTrelis();
    for (const Ostrel_TrelisFactory::ElementClass& row : Ostrel_TrelisFactory::elementClasses()) {
        SCOPED_TRACE(row.scriptClass);
        EXPECT_EQ(QvCore::LiveObject::getFactory(row.scriptClass) != nullptr,
                  row.newPrototype != nullptr);
    }
}

TEST_F(PlatformFactory, DefinesItsMessagesWhileItExists) {
    const int kCodes[] = {517, 518, 519};
    startTrelis();
    EXPECT_EQ(QvCore::Error::getErrorDefinition(517), "Incompatible version of KEP '%1'");
    EXPECT_EQ(QvCore::Error::getErrorDefinition(518), "Drawing function recursion error");
    EXPECT_EQ(QvCore::Error::getErrorDefinition(519),
              "A ZimoPlayer with advanced features is already active");
    EXPECT_EQ(QvCore::Error::getErrorDefinition(509), "Invalid image data");
    ASSERT_EQ(trelis().exit(nullptr), 0);
    for (int code : kCodes)
        EXPECT_TRUE(QvCore::Error::getErrorDefinition(code).isEmpty()) << code;
}

TEST_F(PlatformFactory, IsReachedAsThePlatformFactory) {
    startTrelis();
    Ostrel_TrelisFactory* factory = Ostrel_TrelisFactory::getPlatformInstance();
    ASSERT_NE(factory, nullptr);
    EXPECT_EQ(factory->getVersion(true), 393730);
    EXPECT_EQ(factory->getVersion(false), 393480);
    EXPECT_EQ(factory->getResourceNameService(), factory->getPlatformResourceService());
    ASSERT_NE(factory->getFrameworkInfo(), nullptr);
    EXPECT_STREQ(factory->getFrameworkInfo()->getFrameworkName(), "Ostrel");
}

// ---- Monitors ----

TEST_F(PlatformDescription, ReportsThePrimaryWorkAreaAndTheUnionOfAll) {
    // The primary monitor comes second in the system's enumeration.
    win32sim::Monitor left{{-1280, 0, 0, 1024}, {-1280, 0, 0, 984}, false};
    win32sim::Monitor primary{{0, 0, 1920, 1080}, {0, 40, 1920, 1080}, true};
    win32sim::SetMonitors({left, primary});
    Ostrel_FrameworkInfo info;
    info.collectMonitors();
    QvCore::Rect bounds;
    info.getPrimaryScreenBounds(bounds);
    EXPECT_EQ(bounds, (QvCore::Rect{0, 40, 1920, 1080}));
    info.getScreenBounds(bounds);
    EXPECT_EQ(bounds, (QvCore::Rect{-1280, 0, 1920, 1080}));

    win32sim::SetMonitors({}); // the default monitor, which the description does not re-read
    info.getScreenBounds(bounds);
    EXPECT_EQ(bounds, (QvCore::Rect{-1280, 0, 1920, 1080}));
    info.collectMonitors();
    info.getScreenBounds(bounds);
    EXPECT_EQ(bounds, (QvCore::Rect{0, 0, 1920, 1040}));
}

// ---- Keyboard ----

TEST_F(PlatformDescription, ReadsTheSinglePressedKeyWithModifiersAndModes) {
    struct Case {
        const char* name;
        std::vector<int> held;
        std::vector<int> toggled;
        int code;
        unsigned short character;
        unsigned modifiers;
        unsigned modes;
    };
    // clang-format off
    const Case kCases[] = {
        {"nothing", {}, {}, 255, 0, 0, 0},
        {"A", {'A'}, {}, 'A', 'A', 0, 0},
        {"A and B", {'A', 'B'}, {}, 255, 0, 0, 0},
        {"shift and A", {VK_SHIFT, 'A'}, {}, 'A', 'A', 1, 0},
        {"control, alt and 5", {VK_CONTROL, VK_MENU, '5'}, {}, '5', '5', 2 | 4, 0},
        {"Windows key alone", {VK_LWIN}, {}, 255, 0, 8, 0},
        {"right Windows key and F1", {VK_RWIN, VK_F1}, {}, VK_F1, 0, 8, 0},
        {"application key and Escape", {VK_APPS, VK_ESCAPE}, {}, VK_ESCAPE, 27, 0, 0},
        {"left shift form", {160, VK_SPACE}, {}, VK_SPACE, ' ', 0, 0},
        {"mouse button and A", {VK_LBUTTON, 'A'}, {}, 'A', 'A', 0, 0},
        {"mouse buttons alone", {VK_LBUTTON, VK_RBUTTON}, {}, 255, 0, 0, 0},
        {"caps lock on", {}, {VK_CAPITAL}, 255, 0, 0, 1},
        {"both locks on and Tab", {VK_TAB}, {VK_CAPITAL, VK_NUMLOCK}, VK_TAB, 9, 0, 1 | 2},
    };
    // clang-format on
    Ostrel_FrameworkInfo info;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        driver::ResetWorld();
        for (int key : c.held)
            win32sim::SetKeyPressed(key, true);
        for (int key : c.toggled)
            win32sim::SetKeyToggled(key, true);
        KeyState state;
        info.getCurrentKeyState(state);
        EXPECT_EQ(state.getCode(), c.code);
        EXPECT_EQ(state.getUnicodeChar(), c.character);
        EXPECT_EQ(state.getKeyboardModifiers(), c.modifiers);
        EXPECT_EQ(state.getKeyboardMode(), c.modes);
        EXPECT_EQ(state.getEventType(), KeyState::kNoEvent);
        EXPECT_EQ(state.getKeyLocation(), KeyState::kLocationUnset);
    }
}

} // namespace Trelis
