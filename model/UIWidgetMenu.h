// UIWidgetMenu.h: the widget of a menu element: an item of the host's menus (menu bar, menu,
// command, pop-up menu), and the menu factory widget through which existing host menus are found.
#pragma once

#include "model/UIWidget.h"
#include "qvcore/String.h"

#include <cstdint>
#include <functional>

namespace Trelis {

class ElementBase;
class KeyState;

// Owned by its menu element, like every widget. The first menu widget made while none exists is
// the factory widget (on a platform with menus, the menu bar prototype's); the pointer to it is
// cleared when it is destroyed. Operations the platform does not provide raise RuntimeError -36.
class UIWidgetMenu : public UIWidget {
public:
    // The platform's kinds of host menu items; the core only hands them on.
    using MenuType = int;
    using SubMenuVisitor = std::function<void(UIWidgetMenu& subMenu)>;

    ~UIWidgetMenu() override;

    // ---- Menu operations ----
    // The widget of an existing host item that the factory widget knows by id; null when it
    // knows none. The element owns the widget it gets.
    virtual UIWidgetMenu* newExistingMenuWidget(ElementBase& element, const QvCore::String& id);
    virtual int getIndex() const;
    virtual MenuType getMenuType() const;
    // The host's own name of a menu; the base gives the name back.
    virtual QvCore::String getStandardName(const QvCore::String& name);
    // Whether the host has an item of that standard name; typeText is "command" for a command.
    virtual bool findMenuForStandardName(const QvCore::String& name, QvCore::String& typeText,
                                         MenuType& type);
    virtual QvCore::String getParentMenuName() const;
    virtual bool matchesParentName(const QvCore::String& name) const;
    virtual bool getChecked() const;
    virtual void setChecked(bool checked);
    virtual void setShortcutKey(const KeyState& key);
    virtual void removeShortcutKey();
    // The words' meaning is the platform's; the core passes 0.
    virtual void showPopupMenu(std::uintptr_t word1, int x, int y, std::uintptr_t word2) = 0;
    virtual void forEachSubMenu(const SubMenuVisitor& visit, int flag, std::uintptr_t word1,
                                std::uintptr_t word2) = 0;

    static UIWidgetMenu* getMenuFactoryWidget() { return sFactoryWidget; }
    static int getWidgetCount() { return sWidgetCount; }

protected:
    explicit UIWidgetMenu(QvCore::LiveObject& element);

private:
    // Plain words, so that nothing is built or torn down at load or unload.
    static inline int sWidgetCount = 0;
    static inline UIWidgetMenu* sFactoryWidget = nullptr;
};

} // namespace Trelis
