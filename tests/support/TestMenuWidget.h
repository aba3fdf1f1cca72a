// TestMenuWidget.h: a menu widget over a simulated host menu tree, recording what its element
// pushes, and the registration of the menu kind on it.
#pragma once

#include "model/KeyState.h"
#include "model/UIWidgetMenu.h"
#include "qvcore/String.h"

#include <vector>

namespace Trelis {

// One item of the simulated host menus that the factory widget knows by standard name.
struct TestHostMenuItem {
    const char* name;
    const char* typeText;   // "command" or "menu"
    const char* parentName; // what getParentMenuName answers
    int index;
    const char* alias; // a second name the item's widget takes as its own, or null
};

// Its sub-menus are the widgets of its element's children. The factory widget (the menu bar's)
// knows the items in hostItems; every widget it makes for one of them takes that item's fields.
class TestMenuWidget : public UIWidgetMenu {
public:
    explicit TestMenuWidget(ElementBase& element);
    static UIWidget* newWidget(ElementBase& element, void*) { return new TestMenuWidget(element); }
    // The factory widget, which the menu bar prototype made.
    static TestMenuWidget& factory();

    UIWidgetMenu* newExistingMenuWidget(ElementBase& element, const QvCore::String& id) override;
    bool findMenuForStandardName(const QvCore::String& name, QvCore::String& typeText,
                                 MenuType& type) override;
    QvCore::String getStandardName(const QvCore::String& name) override;
    int getIndex() const override { return index; }
    QvCore::String getParentMenuName() const override { return parentName; }
    bool matchesParentName(const QvCore::String& name) const override;
    bool getChecked() const override;
    void setChecked(bool value) override;
    void setShortcutKey(const KeyState& key) override { shortcutKeys.push_back(key); }
    void removeShortcutKey() override { ++shortcutRemovals; }
    void showPopupMenu(std::uintptr_t, int x, int y, std::uintptr_t) override {
        popups.push_back({x, y});
    }
    void forEachSubMenu(const SubMenuVisitor& visit, int, std::uintptr_t, std::uintptr_t) override;

    QvCore::String getTitle() override { return title; }
    void setTitle(const QvCore::String& value) override { title = value; }
    bool getEnabled() override { return enabled; }
    void setEnabled(bool value) override { enabled = value; }

    std::vector<TestHostMenuItem> hostItems; // on the factory widget
    QvCore::String hostName, parentName, alias;
    int index = -36;
    bool checkable = false;
    bool checked = false;
    bool enabled = true;
    QvCore::String title;
    std::vector<KeyState> shortcutKeys;
    int shortcutRemovals = 0;
    struct Point {
        int x, y;
    };
    std::vector<Point> popups;
};

// Makes the menu bar prototype on these widgets, as a platform that supports menus does; the
// class and identifier registries hold it until the toolkit exits.
void registerTestMenus();

} // namespace Trelis
