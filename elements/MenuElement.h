// MenuElement.h: the script class "MenuElement", an item of the host's menus (menu bar, menu,
// command, pop-up menu), and the process-wide registry of menu elements by identifier.
#pragma once

#include "elements/ElementKind.h"
#include "elements/MenuElementProperties.h"
#include "model/WorkspaceTabProperties.h"

namespace Trelis {

class UIWidgetMenu;

inline constexpr char kWzMenuElementClassName[] = "MenuElement";
inline constexpr char kWzEventOnSelect[] = "onSelect";

// A counted element owned by the script runtime, by the menu it was placed in and by the
// identifier registry, which holds one reference for each element with an identifier until the
// element is removed or the toolkit exits. The prototype (the menu bar) is also held by the
// class registry. Only a platform that supports menus makes the prototype, with its widget
// creator; scripts then construct menu elements by class name.
class MenuElement : public ElementKind<MenuElement, MenuElementProperties> {
public:
    static constexpr const char* kClassName = kWzMenuElementClassName;
    static constexpr const char* kTypeKey = "menubar";
    static constexpr std::uint32_t kKindID = 0x4D20202E;
    static constexpr std::uint32_t kAttributes = 0x40;
    static constexpr const char* kDefaultEvent = kWzEventOnSelect;
    static_assert(kKindID == WorkspaceTabProperties::kMenuElementID, "one menu element id");

    enum MenuKind : int {
        kMenuBar = 1,    // the prototype
        kBarMenu = 2,    // a menu placed in the menu bar
        kSubMenu = 3,    // a menu placed elsewhere, or an existing host menu
        kCommand = 4,    // a command
        kEmptyClone = 5, // made for a script's construction, not yet initialised
        kPopupMenu = 6,
    };
    // Where an item stands among its parent's items, besides a reference item's index.
    enum MenuIndex : int { kAtBeginning = 0, kAtEnd = -1, kWrapsHostItem = -2 };

    // The prototype: the menu bar, identifier "menubar", with its widget (the factory widget).
    explicit MenuElement(WidgetCreator creator);
    // An existing host item, reached through the factory widget.
    MenuElement(const QvCore::String& identifier, MenuKind kind);
    // An empty element for the runtime to initialise.
    MenuElement();
    ~MenuElement() override;

    // ---- Creation ----
    // Menu items are made by their script constructor (the runtime's clone, then initialize),
    // never as children through add: the kind has no (parent, type) constructor.
    int clone(QvCore::LiveObject*& out) override;
    // (type, text, location, identifier): places a new menu, command or pop-up menu.
    int initialize(const QvCore::Array& args, QvCore::Error* error) override;
    // The widget first forgets its shortcut key.
    void invalidate() override;

    // ---- Menu state ----
    MenuKind getMenuKind() const { return mKind; }
    int getMenuIndex() const { return mIndex; }
    // The menu the item was placed in; null for the menu bar, pop-ups and host items.
    MenuElement* getParentMenu() const;
    // The identifier with the access prefix in front (unchanged without prefix).
    QvCore::String getQualifiedId() const;
    // The widget as a menu widget, or null.
    UIWidgetMenu* getMenuWidget() const;
    // Takes every host sub-item of this menu out of its parent and of the registry (not for the
    // menu bar).
    void removeHostSubItems();

    // ---- Registry and access (MenuElementRegistry.cpp) ----
    // "__ID__<n>" with the next number that no registered element has.
    static QvCore::String newUniqueId();
    // The registered element, or a new element for a host item of that identifier; null without
    // menu access or when there is none. The caller holds the reference it gets.
    static MenuElement* findOrCreateMenuElement(const QvCore::String& identifier);
    // The identifier without the access prefix, or the host's standard name for it.
    static QvCore::String toStandardMenuName(const QvCore::String& identifier);
    static void allowMenuAccess(const QvCore::String& prefix, const QvCore::String& text2,
                                const QvCore::String& text3);
    static bool isMenuAccessAllowed();
    // The texts given to allowMenuAccess, for the platform (0 is the identifier prefix).
    static QvCore::String getAccessText(int index);
    // Invalidates and releases every registered element, clears menu access and deletes the
    // registry; the toolkit's exit calls it.
    static void releaseIdRegistry();

private:
    struct Placement;
    struct Registry;

    // Reads the state the widget holds; members it cannot answer keep their defaults.
    void refreshMenuStateFromView();
    // Steps of initialize: where a new item goes and what kind it is. Throws 19.
    static void resolvePlacement(const QvCore::String& type, const QvCore::String& location,
                                 Placement& placement);
    static MenuElement* resolveParentOf(MenuElement& reference);

    // ---- Registry entries ----
    static Registry& registry(); // made on first use
    // Enters the element under its identifier, with a reference; 19 when the identifier is
    // taken by another element.
    void registerId();
    // Takes the element out when it is the one registered; answers whether it was.
    bool unregisterId();
    static MenuElement* findRegistered(const QvCore::String& identifier);
    // The first registered element whose widget takes the name as its own; null when none.
    static MenuElement* findByOwnName(const QvCore::String& name);

    MenuKind mKind;
    int mIndex;

    static inline Registry* sRegistry = nullptr; // a plain pointer: built on demand
};

} // namespace Trelis
