// MenuElementRegistry.cpp: the process-wide registry of menu elements by identifier, menu
// access, identifiers made for elements without one, and the look-up of host menus.
#include "elements/MenuElement.h"

#include "model/RuntimeError.h"
#include "model/UIWidgetMenu.h"
#include "qvcore/HashTable.h"

#include <utility>

namespace Trelis {

// Made by the first registration or allowMenuAccess, deleted by releaseIdRegistry.
struct MenuElement::Registry {
    // The table owns a reference to each element, so a look-up pointer is borrowed and lasts only
    // while its entry stands.
    QvCore::THashTable<MenuElement*> elements; // one reference each
    QvCore::String accessTexts[3];
    bool accessAllowed = false;
    int nextId = 0;
};

MenuElement::Registry& MenuElement::registry() {
    // Made on demand, so methods that only read test sRegistry themselves and leave it null when
    // nothing was registered.
    if (!sRegistry) sRegistry = new Registry();
    return *sRegistry;
}

// ---- Entries ----

void MenuElement::registerId() {
    if (getName().isEmpty()) return;
    // The table's reference is taken before the old entry is given up. If this element is already
    // registered under its name, the release below then only balances this addRef and cannot
    // destroy it.
    addRef();
    MenuElement** entry = registry().elements.lookup(getName());
    if (!entry) {
        registry().elements.set(getName(), this);
        return;
    }
    // A second menu bar replaces the first, as its class registration does.
    MenuElement* previous = std::exchange(*entry, this);
    // Released last, when the entry already names the new element.
    previous->release();
}

bool MenuElement::unregisterId() {
    if (!sRegistry || getName().isEmpty()) return false;
    MenuElement** entry = sRegistry->elements.lookup(getName());
    // An element that was replaced under its name gets false here, and its successor's entry
    // stays.
    if (!entry || *entry != this) return false;
    sRegistry->elements.remove(getName());
    return true;
}

MenuElement* MenuElement::findRegistered(const QvCore::String& identifier) {
    if (!sRegistry) return nullptr;
    MenuElement** entry = sRegistry->elements.lookup(identifier);
    return entry ? *entry : nullptr;
}

MenuElement* MenuElement::findByOwnName(const QvCore::String& name) {
    if (!sRegistry) return nullptr;
    for (int i = 0; i < sRegistry->elements.length(); ++i) {
        MenuElement* candidate = sRegistry->elements.valueAt(i);
        // Elements without a menu widget are passed over; of several matches the first in table
        // order wins. The answer carries no added reference.
        UIWidgetMenu* widget = candidate->getMenuWidget();
        if (widget && widget->matchesParentName(name)) return candidate;
    }
    return nullptr;
}

QvCore::String MenuElement::newUniqueId() {
    QvCore::String identifier;
    do {
        // The counter moves on at each try: with nextId at 4 and "__ID__4" already registered, the
        // next try is "__ID__5" and nextId ends at 6.
        identifier.print("__ID__%d", registry().nextId++);
    } while (findRegistered(identifier));
    return identifier;
}

// ---- Look-up ----

MenuElement* MenuElement::findOrCreateMenuElement(const QvCore::String& identifier) {
    if (!isMenuAccessAllowed()) return nullptr;
    if (MenuElement* registered = findRegistered(identifier)) {
        // The caller gets a reference of its own, as the table's may go when the entry is replaced
        // or the registry released.
        registered->addRef();
        return registered;
    }
    UIWidgetMenu* factory = UIWidgetMenu::getMenuFactoryWidget();
    if (!factory) return nullptr;
    QvCore::String typeText;
    UIWidgetMenu::MenuType type = 0;
    // A name that the factory widget does not know gives null, so no element is made for it.
    if (!factory->findMenuForStandardName(identifier, typeText, type)) return nullptr;
    return new MenuElement(identifier, typeText == "command" ? kCommand : kSubMenu);
}

QvCore::String MenuElement::getQualifiedId() const {
    return getAccessText(0) + getName();
}

QvCore::String MenuElement::toStandardMenuName(const QvCore::String& identifier) {
    const QvCore::String prefix = getAccessText(0);
    // Undoes getQualifiedId: with the prefix "app:", "app:save" becomes "save". An empty prefix is
    // ruled out first, as every identifier would match it and the factory would never be asked.
    if (!prefix.isEmpty() && identifier.startsWith(prefix))
        return identifier.substr(prefix.length());
    UIWidgetMenu* factory = UIWidgetMenu::getMenuFactoryWidget();
    return factory ? factory->getStandardName(identifier) : identifier;
}

// ---- Access ----

void MenuElement::allowMenuAccess(const QvCore::String& prefix, const QvCore::String& text2,
                                  const QvCore::String& text3) {
    Registry& state = registry();
    state.accessAllowed = true;
    state.accessTexts[0] = prefix;
    state.accessTexts[1] = text2;
    state.accessTexts[2] = text3;
}

bool MenuElement::isMenuAccessAllowed() {
    return sRegistry && sRegistry->accessAllowed;
}

QvCore::String MenuElement::getAccessText(int index) {
    // Indexes 0 to 2 are valid; others, or a call before the registry exists, give an empty
    // string.
    if (!sRegistry || index < 0 || index >= 3) return QvCore::String();
    return sRegistry->accessTexts[index];
}

void MenuElement::releaseIdRegistry() {
    // Taken out first: what the invalidations reach finds no registry to change.
    Registry* released = std::exchange(sRegistry, nullptr);
    if (!released) return;
    for (const QvCore::String& identifier : released->elements.getKeys()) {
        MenuElement* element = released->elements.remove(identifier);
        // The table's reference, still held here, keeps the element alive through its
        // invalidation.
        element->invalidate();
        element->release();
    }
    delete released;
}

} // namespace Trelis
