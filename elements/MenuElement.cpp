// MenuElement.cpp: the menu element: creation (prototype, host items, script construction), the
// placing of a new item among the host's menus, its widget and the removal of host sub-items.
#include "elements/MenuElement.h"

#include "model/ErrorCodes.h"
#include "model/PropertyIds.h"
#include "model/RuntimeError.h"
#include "model/UIWidgetMenu.h"
#include "qvcore/Error.h"
#include "qvcore/ErrorCodes.h"

#include <cassert>
#include <vector>

namespace Trelis {

namespace {

constexpr char kPopupMenuType[] = "popupmenu";
constexpr char kCommandType[] = "command";

// Where a location's words place the new item relative to its reference item.
enum class Where { Before, After, AtEnd, AtBeginning };

struct LocationWord {
    const char* text;
    Where where;
};

const LocationWord kLocationWords[] = {
    {"before ", Where::Before},
    {"after ", Where::After},
    {"at the end of ", Where::AtEnd},
    {"at the beginning of ", Where::AtBeginning},
};

void logCreationFailure(ElementBase& element, const char* what, const RuntimeError& failure) {
    element.logProblem((QvCore::String(what) + failure.getText()).toUTF8().c_str(), true);
}

// Holds the reference that a look-up handed over.
struct HeldMenu {
    MenuElement* element = nullptr;
    HeldMenu() = default;
    explicit HeldMenu(MenuElement* held) : element(held) {}
    HeldMenu(const HeldMenu&) = delete;
    HeldMenu& operator=(const HeldMenu&) = delete;
    ~HeldMenu() {
        if (element) element->release();
    }
};

} // namespace

// The parent a new item goes into (one reference), its kind and its index there.
struct MenuElement::Placement {
    HeldMenu parent;
    MenuKind kind = kPopupMenu;
    int index = kAtBeginning;
};

// ---- Creation ----

MenuElement::MenuElement(WidgetCreator creator)
    : ElementKind(kTypeKey, "menubar", creator), mKind(kMenuBar), mIndex(kAtBeginning) {
    registerClass(kClassName, this);
    const QvCore::String parentClass(kClassName);
    registerType("menu", kClassName, nullptr, &parentClass);
    registerType(kPopupMenuType, kClassName, nullptr, &parentClass);
    try {
        createWidget();
        refreshMenuStateFromView();
    } catch (const RuntimeError& failure) {
        logCreationFailure(*this, "Error creating the menu bar widget: ", failure);
    }
    registerId();
}

MenuElement::MenuElement(const QvCore::String& identifier, MenuKind kind)
    : ElementKind(kind == kCommand ? kCommandType : "menu", identifier, nullptr), mKind(kind),
      mIndex(kWrapsHostItem) {
    try {
        if (UIWidgetMenu* factory = UIWidgetMenu::getMenuFactoryWidget())
            attachWidget(factory->newExistingMenuWidget(*this, identifier));
        refreshMenuStateFromView();
    } catch (const RuntimeError& failure) {
        logCreationFailure(*this, "Error wrapping a host menu item: ", failure);
    }
    registerId();
}

MenuElement::MenuElement()
    : ElementKind(QvCore::String(), QvCore::String(), nullptr), mKind(kEmptyClone),
      mIndex(kAtBeginning) {}

MenuElement::~MenuElement() {
    unregisterId();
}

int MenuElement::clone(QvCore::LiveObject*& out) {
    out = new MenuElement();
    return 0;
}

// ---- Placing a new item ----

int MenuElement::initialize(const QvCore::Array& args, QvCore::Error* error) {
    assert(mKind == kEmptyClone && "only the runtime's clone is initialised");
    return catchAtBoundary(error, [&] {
        // Step 1: type, text and location.
        const QvCore::String type = args[0].toString();
        const bool popup = type == kPopupMenuType;
        if (args.length() < 2 || (!popup && args.length() < 3))
            throw RuntimeError(QvCore::kErrMissingArgument);
        QvCore::String text = args[1].toString();
        const QvCore::String location = args[2].isDefined() ? args[2].toString() : "";
        // Step 2: the identifier.
        const QvCore::String identifier = args[3].isDefined() ? args[3].toString() : newUniqueId();
        if (!identifier.isEmpty() && findRegistered(identifier))
            throw RuntimeError(QvCore::kErrBadArgument, identifier);
        // Step 3: leading and trailing dashes are separators.
        bool separatorBefore = false, separatorAfter = false;
        for (; text.startsWith("-"); separatorBefore = true)
            text.remove(0, 1);
        for (; text.endsWith("-"); separatorAfter = true)
            text.remove(text.length() - 1, 1);
        // Steps 4 to 7: parent, kind and index.
        Placement placement;
        resolvePlacement(type, location, placement);

        // Step 8: nothing can be refused from here on but the widget.
        setPropertyValue(kWzProperty_Type, QvCore::Variant(type), false, nullptr);
        setPropertyValue(kWzProperty_Name, QvCore::Variant(identifier), false, nullptr);
        if (const int code = put(kWzProperty_Text, QvCore::Variant(text), error)) return code;
        setPropertyValue(kWzProperty_Location, QvCore::Variant(location), false, nullptr);
        setPropertyValue(kWzProperty_SeparatorAfter, QvCore::Variant(separatorAfter), false,
                         nullptr);
        setPropertyValue(kWzProperty_SeparatorBefore, QvCore::Variant(separatorBefore), false,
                         nullptr);
        mKind = placement.kind;
        mIndex = placement.index;
        registerId();
        if (MenuElement* parent = placement.parent.element) {
            addRef(); // the parent's own
            parent->addChild(this, mIndex);
        }
        // Step 9: the widget; a failure takes the item out again.
        QvCore::Error widgetError;
        if (createWidgetTree(&widgetError) != 0) {
            if (unregisterId()) release();
            if (ElementBase* parent = getParent()) parent->removeChild(this);
            throw RuntimeError(widgetError);
        }
        return 0;
    });
}

void MenuElement::resolvePlacement(const QvCore::String& type, const QvCore::String& location,
                                   Placement& placement) {
    // Step 4: a pop-up stands alone.
    if (type == kPopupMenuType) {
        if (!location.isEmpty()) throw RuntimeError(QvCore::kErrBadArgument, location);
        placement.kind = kPopupMenu;
        return;
    }
    // Step 5: the location's words and the reference item.
    const LocationWord* word = nullptr;
    for (const LocationWord& candidate : kLocationWords)
        if (!word && location.startsWith(candidate.text)) word = &candidate;
    if (!word) throw RuntimeError(QvCore::kErrBadArgument, location);
    const QvCore::String referenceId = location.substr(QvCore::String(word->text).length());
    HeldMenu reference(findOrCreateMenuElement(referenceId));
    if (!reference.element || reference.element->mKind == kEmptyClone)
        throw RuntimeError(QvCore::kErrBadArgument, referenceId);
    // Step 6: the parent; a command takes no items.
    const bool inside = word->where == Where::AtEnd || word->where == Where::AtBeginning;
    if (inside) {
        if (reference.element->mKind == kCommand)
            throw RuntimeError(QvCore::kErrBadArgument, referenceId);
        reference.element->addRef();
        placement.parent.element = reference.element;
    } else {
        placement.parent.element = resolveParentOf(*reference.element);
        if (!placement.parent.element) throw RuntimeError(QvCore::kErrBadArgument, referenceId);
    }
    // Step 7: the kind; the menu bar takes menus only.
    const bool inBar = placement.parent.element->mKind == kMenuBar;
    if (type == kCommandType) {
        if (inBar) throw RuntimeError(QvCore::kErrBadArgument, QvCore::String(kCommandType));
        placement.kind = kCommand;
    } else {
        placement.kind = inBar ? kBarMenu : kSubMenu;
    }
    // The index among the parent's items.
    switch (word->where) {
    case Where::AtBeginning: placement.index = kAtBeginning; return;
    case Where::AtEnd: placement.index = kAtEnd; return;
    case Where::Before:
    case Where::After: {
        UIWidgetMenu* widget = reference.element->getMenuWidget();
        if (!widget) throw RuntimeError(kErrNoPlatformObject);
        placement.index = widget->getIndex() + (word->where == Where::After ? 1 : 0);
        return;
    }
    }
}

// The reference's own parent menu, else the menu its widget names, else the first registered
// menu whose widget takes that name as its own. One reference for the caller, or null.
MenuElement* MenuElement::resolveParentOf(MenuElement& reference) {
    if (MenuElement* parent = reference.getParentMenu()) {
        parent->addRef();
        return parent;
    }
    UIWidgetMenu* widget = reference.getMenuWidget();
    if (!widget) return nullptr;
    const QvCore::String name = widget->getParentMenuName();
    if (!name.isEmpty())
        if (MenuElement* named = findOrCreateMenuElement(name)) return named;
    MenuElement* matching = findByOwnName(name);
    if (matching) matching->addRef();
    return matching;
}

// ---- Menu state ----

MenuElement* MenuElement::getParentMenu() const {
    ElementBase* parent = getParent();
    return parent ? static_cast<MenuElement*>(parent->getAs(kKindID)) : nullptr;
}

UIWidgetMenu* MenuElement::getMenuWidget() const {
    return dynamic_cast<UIWidgetMenu*>(getWidget());
}

void MenuElement::invalidate() {
    if (UIWidgetMenu* widget = getMenuWidget()) widget->removeShortcutKey();
    ElementBase::invalidate();
}

void MenuElement::refreshMenuStateFromView() {
    const std::uint32_t kIds[] = {kWzProperty_Checked, kWzProperty_Enabled,
                                  kWzProperty_Id,      kWzProperty_Text,
                                  kWzProperty_Type,    kWzProperty_ShortcutKey};
    for (std::uint32_t id : kIds) {
        try {
            refreshPropertyFromView(id);
        } catch (const RuntimeError&) {
            // Not every host item can be checked: the member keeps its default.
        }
    }
}

void MenuElement::removeHostSubItems() {
    if (mKind == kMenuBar) return;
    UIWidgetMenu* widget = getMenuWidget();
    if (!widget) return;
    // Gathered first: removing an item changes the host menu being walked.
    std::vector<QvCore::Variant> items;
    widget->forEachSubMenu(
        [&](UIWidgetMenu& subMenu) {
            if (auto* item = static_cast<MenuElement*>(subMenu.getElement().getAs(kKindID)))
                items.emplace_back(static_cast<QvCore::LiveObject*>(item));
        },
        0, 0, 0);
    for (const QvCore::Variant& held : items) {
        auto* item = static_cast<MenuElement*>(held.getLiveObject());
        if (ElementBase* parent = item->getParent()) parent->removeChild(item);
        if (item->unregisterId()) item->release(); // the registry's reference
    }
}

} // namespace Trelis
