// MenuElementTest.cpp: menu elements over simulated host menus: the menu bar prototype, finding
// host items, placing new items by location, separators, identifiers, shortcut keys, the
// widget's state, pop-ups, notify, removing sub-items and the registry at exit.
#include "ElementKindFixture.h"

#include "elements/MenuElement.h"
#include "model/PropertyIds.h"
#include "qvcore/ErrorCodes.h"
#include "support/TestMenuWidget.h"

#include <gtest/gtest.h>

#include <string>

namespace Trelis {
namespace {

class MenuElementTest : public ElementKindFixture {
protected:
    void SetUp() override {
        ElementKindFixture::SetUp();
        registerTestMenus();
        // clang-format off
        TestMenuWidget::factory().hostItems = {
            {"file", "menu", "menubar", 0, nullptr},
            {"edit", "menu", "menubar", 1, nullptr},
            {"file.open", "command", "file", 2, nullptr},
            {"view", "menu", "menubar", 2, "View Menu"},
            {"view.zoom", "command", "View Menu", 4, nullptr},
            {"orphan", "command", "", 5, nullptr},
        };
        // clang-format on
    }
    void TearDown() override {
        ElementKindFixture::TearDown();
        EXPECT_EQ(MenuElement::getInstanceCount(), 0) << "a menu element outlives the toolkit";
        EXPECT_EQ(UIWidgetMenu::getWidgetCount(), 0);
        EXPECT_EQ(UIWidgetMenu::getMenuFactoryWidget(), nullptr);
        EXPECT_EQ(MenuElementProperties::getInstanceCount(), 0);
    }

    void allowAccess(const char* prefix = "") {
        ASSERT_EQ(global().allowMenuAccess(prefix, "two", "three", nullptr), 0);
    }
    // The menu element a script expression gives, or null (see lastFailure).
    MenuElement* menu(const std::string& expression) {
        QvCore::LiveObject* object = run(expression).getLiveObject();
        return object ? static_cast<MenuElement*>(object->getAs(MenuElement::kKindID)) : nullptr;
    }
    static TestMenuWidget& widgetOf(MenuElement& element) {
        return dynamic_cast<TestMenuWidget&>(*element.getWidget());
    }
};

TEST_F(MenuElementTest, ThePrototypeIsTheMenuBarWithTheFactoryWidget) {
    auto* bar = static_cast<MenuElement*>(
        QvCore::LiveObject::getFactory(kWzMenuElementClassName)->getAs(MenuElement::kKindID));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getMenuKind(), MenuElement::kMenuBar);
    EXPECT_EQ(bar->getType().toUTF8(), "menubar");
    EXPECT_EQ(get(*bar, "id").toString().toUTF8(), "menubar");
    EXPECT_EQ(bar->getDefaultEventName().toUTF8(), "onSelect");
    EXPECT_EQ(bar->getAttributes(), 0x40u);
    EXPECT_EQ(bar->getWidget(), UIWidgetMenu::getMenuFactoryWidget());
    EXPECT_TRUE(bar->isTypeRegistered(kWzMenuElementClassName, "menu"));
    EXPECT_TRUE(bar->isTypeRegistered(kWzMenuElementClassName, "popupmenu"));
    // The host's menu bar cannot be checked: its checked keeps the default.
    EXPECT_EQ(get(*bar, "checked"), QvCore::Variant(false));
    EXPECT_EQ(get(*bar, "enabled"), QvCore::Variant(true));
    EXPECT_EQ(get(*bar, "separatorBefore"), QvCore::Variant(false));
    // Made only by their script constructor, never as children.
    EXPECT_EQ(bar->newElement(dialog, "menu", {}), nullptr);
}

TEST_F(MenuElementTest, FindAnswersRegisteredAndHostItemsOnceMenuAccessIsAllowed) {
    EXPECT_TRUE(run("MenuElement.find('menubar')").isNull());
    EXPECT_TRUE(run("MenuElement.find('file')").isNull());
    allowAccess();
    EXPECT_EQ(run("MenuElement.find('menubar') === MenuElement.find('menubar')"),
              QvCore::Variant(true));
    EXPECT_EQ(run("MenuElement.find('menubar').type").toString().toUTF8(), "menubar");
    MenuElement* open = menu("MenuElement.find('file.open')");
    ASSERT_NE(open, nullptr) << lastFailure;
    EXPECT_EQ(open->getMenuKind(), MenuElement::kCommand);
    EXPECT_EQ(open->getType().toUTF8(), "command");
    EXPECT_EQ(open->getMenuIndex(), MenuElement::kWrapsHostItem);
    EXPECT_EQ(get(*open, "text").toString().toUTF8(), "file.open"); // read from the host item
    EXPECT_EQ(menu("MenuElement.find('file.open')"), open);
    MenuElement* file = menu("MenuElement.find('file')");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->getMenuKind(), MenuElement::kSubMenu);
    EXPECT_EQ(file->getType().toUTF8(), "menu");
    EXPECT_TRUE(run("MenuElement.find('nothing')").isNull());
}

struct LocationCase {
    const char* arguments;
    const char* placed; // "kind parent index", or the failure
};

TEST_F(MenuElementTest, LocationsPlaceNewItemsOrAreRefused) {
    allowAccess();
    run("MenuElement.find('view')"); // its widget takes "View Menu" as its name
    // clang-format off
    const LocationCase kCases[] = {
        {"'menu', 'Tools', 'after edit'", "2 menubar 2"},
        {"'menu', 'Help', 'before file'", "2 menubar 0"},
        {"'menu', 'Recent', 'at the end of file'", "3 file -1"},
        {"'command', 'Hello', 'at the beginning of file'", "4 file 0"},
        {"'command', 'Bye', 'before file.open'", "4 file 2"},
        {"'command', 'Zoom in', 'after view.zoom'", "4 view 5"},
        {"'popupmenu', 'Pop'", "6 - 0"},
        {"'popupmenu', 'Pop', ''", "6 - 0"},
        {"'command', 'X', 'at the end of menubar'", "Bad argument command"},
        {"'menu', 'X', 'at the end of file.open'", "Bad argument file.open"},
        {"'menu', 'X', 'inside file'", "Bad argument inside file"},
        {"'menu', 'X', 'After file'", "Bad argument After file"},
        {"'menu', 'X', 'after nothing'", "Bad argument nothing"},
        {"'menu', 'X', 'after orphan'", "Bad argument orphan"},
        {"'popupmenu', 'Pop', 'after file'", "Bad argument after file"},
        {"'menu', 'X', undefined", "Bad argument"},
        {"'menu', 'X'", "Missing argument"},
        {"'popupmenu'", "Missing argument"},
        {"'menu', 'X', 'after edit', 'file'", "Bad argument file"},
    };
    // clang-format on
    for (const LocationCase& c : kCases) {
        SCOPED_TRACE(c.arguments);
        MenuElement* item = menu(std::string("new MenuElement(") + c.arguments + ")");
        if (!item) {
            EXPECT_NE(lastFailure.find(c.placed), std::string::npos) << lastFailure;
            continue;
        }
        MenuElement* parent = item->getParentMenu();
        const std::string placed = std::to_string(item->getMenuKind()) + " " +
                                   (parent ? parent->getName().toUTF8() : "-") + " " +
                                   std::to_string(item->getMenuIndex());
        EXPECT_EQ(placed, c.placed);
        EXPECT_TRUE(item->hasWidget());
        EXPECT_EQ(menu("MenuElement.find('" + item->getName().toUTF8() + "')"), item);
    }
}

struct SeparatorCase {
    const char* text;
    const char* shown;
    bool before;
    bool after;
};

TEST_F(MenuElementTest, DashesAroundTheTextBecomeSeparators) {
    // clang-format off
    const SeparatorCase kCases[] = {
        {"Plain", "Plain", false, false},
        {"-Open", "Open", true, false},
        {"Open--", "Open", false, true},
        {"--Open-", "Open", true, true},
        {"Save-As", "Save-As", false, false},
        {"-", "", true, false},
    };
    // clang-format on
    for (const SeparatorCase& c : kCases) {
        SCOPED_TRACE(c.text);
        MenuElement* item = menu(std::string("new MenuElement('popupmenu', '") + c.text + "')");
        ASSERT_NE(item, nullptr) << lastFailure;
        EXPECT_EQ(get(*item, "text").toString().toUTF8(), c.shown);
        EXPECT_EQ(widgetOf(*item).title.toUTF8(), c.shown);
        EXPECT_EQ(get(*item, "separatorBefore"), QvCore::Variant(c.before));
        EXPECT_EQ(get(*item, "separatorAfter"), QvCore::Variant(c.after));
    }
}

TEST_F(MenuElementTest, IdentifiersAreMadeForItemsWithoutOneSkippingTakenOnes) {
    allowAccess("ext.");
    EXPECT_EQ(run("new MenuElement('popupmenu', 'A').id").toString().toUTF8(), "__ID__0");
    EXPECT_EQ(run("new MenuElement('popupmenu', 'B', undefined, '__ID__2').id").toString().toUTF8(),
              "__ID__2");
    EXPECT_EQ(run("new MenuElement('popupmenu', 'C').id").toString().toUTF8(), "__ID__1");
    MenuElement* skipped = menu("new MenuElement('popupmenu', 'D')");
    ASSERT_NE(skipped, nullptr);
    EXPECT_EQ(skipped->getName().toUTF8(), "__ID__3");
    EXPECT_EQ(skipped->getQualifiedId().toUTF8(), "ext.__ID__3");
    EXPECT_EQ(run("new MenuElement('command', 'Mine', 'at the end of file', 'mine').id")
                  .toString()
                  .toUTF8(),
              "mine");
    EXPECT_EQ(menu("MenuElement.find('mine')")->getParentMenu()->getName().toUTF8(), "file");
    run("new MenuElement('command', 'Again', 'at the end of file', 'mine')");
    EXPECT_NE(lastFailure.find("Bad argument mine"), std::string::npos) << lastFailure;

    EXPECT_EQ(MenuElement::toStandardMenuName("ext.file").toUTF8(), "file");
    EXPECT_EQ(MenuElement::toStandardMenuName("file").toUTF8(), "std:file");
    EXPECT_EQ(MenuElement::getAccessText(1).toUTF8(), "two");
    EXPECT_EQ(MenuElement::getAccessText(2).toUTF8(), "three");
}

struct ShortcutCase {
    const char* text;
    int key;
    unsigned modifiers;
};

TEST_F(MenuElementTest, ShortcutTextsAreParsedAsKeyNames) {
    MenuElement* item = menu("this.item = new MenuElement('popupmenu', 'Save')");
    ASSERT_NE(item, nullptr) << lastFailure;
    TestMenuWidget& widget = widgetOf(*item);
    // clang-format off
    const ShortcutCase kCases[] = {
        {"Ctrl+S", 'S', KeyModifierState::kControl},
        {"Shift+Alt+F4", 115, KeyModifierState::kShift | KeyModifierState::kAlt},
        {"F12", 123, 0},
        {"a", 'A', 0},
        {"", KeyState::kNoKey, 0},
    };
    // clang-format on
    for (const ShortcutCase& c : kCases) {
        SCOPED_TRACE(c.text);
        widget.shortcutKeys.clear();
        run(std::string("this.item.shortcutKey = '") + c.text + "'");
        EXPECT_EQ(lastFailure, "");
        EXPECT_EQ(get(*item, "shortcutKey").toString().toUTF8(), c.text);
        ASSERT_EQ(widget.shortcutKeys.size(), 1u);
        EXPECT_EQ(widget.shortcutKeys[0].getCode(), c.key);
        EXPECT_EQ(widget.shortcutKeys[0].getKeyboardModifiers(), c.modifiers);
    }
    run("this.item.shortcutKey = 'Ctrl+S'");
    for (const char* bad : {"Ctrl+Bogus", "NoSuchKey", "Ctrl+"}) {
        SCOPED_TRACE(bad);
        widget.shortcutKeys.clear();
        QvCore::Error error;
        EXPECT_EQ(item->put(QvCore::String("shortcutKey"), QvCore::Variant(bad), &error),
                  QvCore::kErrBadArgument);
        EXPECT_EQ(error.getText().toUTF8(), std::string("Bad argument ") + bad);
        EXPECT_EQ(get(*item, "shortcutKey").toString().toUTF8(), "Ctrl+S"); // kept
        EXPECT_TRUE(widget.shortcutKeys.empty());
    }
    EXPECT_EQ(widget.shortcutRemovals, 0);
    item->invalidate();
    EXPECT_EQ(widget.shortcutRemovals, 1); // before its widget is released
}

TEST_F(MenuElementTest, CheckedEnabledAndTextGoToTheWidget) {
    MenuElement* item = menu("this.item = new MenuElement('popupmenu', 'Bold')");
    ASSERT_NE(item, nullptr) << lastFailure;
    TestMenuWidget& widget = widgetOf(*item);
    widget.checkable = true;
    run("this.item.checked = 1; this.item.enabled = 0; this.item.text = 42");
    EXPECT_EQ(lastFailure, "");
    EXPECT_TRUE(widget.checked);
    EXPECT_FALSE(widget.enabled);
    EXPECT_EQ(widget.title.toUTF8(), "42");
    EXPECT_EQ(
        run("[this.item.checked, this.item.enabled, this.item.text].join()").toString().toUTF8(),
        "true,false,42");
    widget.checkable = false;
    QvCore::Error error;
    EXPECT_EQ(item->put(QvCore::String("checked"), QvCore::Variant(false), &error),
              kErrNotProvided);
    for (const char* readOnly : {"id", "location", "type", "separatorAfter", "separatorBefore"}) {
        SCOPED_TRACE(readOnly);
        EXPECT_NE(item->put(QvCore::String(readOnly), QvCore::Variant("x")), 0);
    }
    EXPECT_EQ(get(*item, "type").toString().toUTF8(), "popupmenu");
}

TEST_F(MenuElementTest, OnlyPopupMenusAreShownAt) {
    allowAccess();
    MenuElement* popup = menu("this.popup = new MenuElement('popupmenu', 'Context')");
    ASSERT_NE(popup, nullptr) << lastFailure;
    run("this.popup.show(10, 20)");
    EXPECT_EQ(lastFailure, "");
    ASSERT_EQ(widgetOf(*popup).popups.size(), 1u);
    EXPECT_EQ(widgetOf(*popup).popups[0].x, 10);
    EXPECT_EQ(widgetOf(*popup).popups[0].y, 20);
    run("this.popup.show(1.5, 2)");
    EXPECT_NE(lastFailure.find("out of range"), std::string::npos) << lastFailure;

    MenuElement* file = menu("this.file = MenuElement.find('file')");
    ASSERT_NE(file, nullptr);
    QvCore::Variant result;
    QvCore::Error error;
    EXPECT_EQ(
        file->call(kWzProperty_Show, {QvCore::Variant(1), QvCore::Variant(2)}, result, &error),
        QvCore::kErrGeneral);
    EXPECT_EQ(error.getText().toUTF8(), "General error Can only show a menu of type 'popupmenu'");
    EXPECT_TRUE(widgetOf(*file).popups.empty());
}

TEST_F(MenuElementTest, NotifySendsTheEventWhileTheItemIsEnabled) {
    MenuElement* item = menu("this.item = new MenuElement('popupmenu', 'Go')");
    ASSERT_NE(item, nullptr) << lastFailure;
    run("var seen = []; this.item.onSelect = function () { seen.push('select'); };"
        "this.item.onOther = function (a) { seen.push('other ' + a); };");
    run("this.item.notify(); this.item.notify('onOther', 7); this.item.notify('onMissing');");
    EXPECT_EQ(lastFailure, "");
    widgetOf(*item).enabled = false;
    run("this.item.notify()");
    EXPECT_EQ(run("seen.join()").toString().toUTF8(), "select,other 7");
}

TEST_F(MenuElementTest, RemoveTakesTheHostSubItemsOutOfTheirMenuAndTheRegistry) {
    allowAccess();
    run("this.file = MenuElement.find('file');"
        "this.a = new MenuElement('command', 'A', 'at the end of file', 'a');"
        "this.b = new MenuElement('menu', 'B', 'at the end of file', 'b');"
        "this.c = new MenuElement('command', 'C', 'at the end of b', 'c');");
    EXPECT_EQ(lastFailure, "");
    MenuElement* file = menu("this.file");
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(file->getChildren().length(), 2);
    MenuElement* a = menu("this.a");
    run("this.file.remove()");
    EXPECT_EQ(lastFailure, "");
    EXPECT_EQ(file->getChildren().length(), 0);
    EXPECT_FALSE(a->isValid());
    EXPECT_FALSE(menu("this.c")->isValid()); // went with its menu
    for (const char* gone : {"a", "b"})
        EXPECT_TRUE(run(std::string("MenuElement.find('") + gone + "')").isNull()) << gone;
    EXPECT_TRUE(file->isValid());

    run("MenuElement.find('menubar').remove()"); // the menu bar keeps its items
    EXPECT_EQ(lastFailure, "");
    EXPECT_NE(menu("MenuElement.find('menubar')"), nullptr);
}

TEST_F(MenuElementTest, ExitReleasesEveryRegisteredItemAlsoWithoutMenuAccess) {
    MenuElement* popup = menu("this.popup = new MenuElement('popupmenu', 'Kept by the script')");
    ASSERT_NE(popup, nullptr) << lastFailure;
    popup->addRef();
    EXPECT_EQ(global().stop(), 0);
    EXPECT_FALSE(popup->isValid());
    EXPECT_FALSE(MenuElement::isMenuAccessAllowed());
    popup->release();
    ASSERT_EQ(global().start(), 0);
}

TEST_F(MenuElementTest, MenuAccessTakesTheTextsOfItsFirstCallOnly) {
    allowAccess("first.");
    EXPECT_EQ(global().allowMenuAccess("second.", "", "", nullptr), 0);
    EXPECT_EQ(MenuElement::getAccessText(0).toUTF8(), "first.");
}

} // namespace
} // namespace Trelis
