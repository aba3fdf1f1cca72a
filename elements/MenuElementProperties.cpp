// MenuElementProperties.cpp: the menu members with their conversions, their pushes to the menu
// widget, and the methods find, remove, notify and show.
#include "elements/MenuElementProperties.h"

#include "elements/MenuElement.h"
#include "model/ArgumentHelpers.h"
#include "model/ErrorCodes.h"
#include "model/KeyState.h"
#include "model/LiveObjectRef.h"
#include "model/PropertyFlags.h"
#include "model/PropertyIds.h"
#include "model/RuntimeError.h"
#include "model/UIWidgetMenu.h"
#include "qvcore/ErrorCodes.h"

namespace Trelis {

namespace {

// Converts what scripts assign to a menu element, carries it to the menu widget and runs the
// element's methods. Assignments are brought to a boolean or a string in put before the base class
// gets them; setViewProperty turns values into widget calls, and getViewProperty reads the
// widget's state back. Methods enter through call, which checks that the object is a menu element
// and keeps it alive while the method runs.
MenuElement* asMenu(QvCore::LiveObject& object) {
    return static_cast<MenuElement*>(object.getAs(MenuElement::kKindID));
}

// The key of a shortcut text; an empty text gives no key, and any other text that is no key
// name is refused with 19.
KeyState parseShortcutKey(const QvCore::Variant& value) {
    KeyState key;
    const QvCore::String text = value.toString();
    // The empty text is tested first, so parseKeyName is never asked about it. It passes the check
    // and reaches the widget as a default-built KeyState.
    if (!text.isEmpty() && !key.parseKeyName(text))
        throw RuntimeError(QvCore::kErrBadArgument, value);
    return key;
}

} // namespace

// The four read-write rows are the four ids that put accepts. The read-only type, location and
// separator members are filled by MenuElement::initialize through setPropertyValue, which does not
// pass through put.
const QvCore::LivePropertyInfo MenuElementProperties::kRows[] = {
    {"checked", kWzProperty_Checked, kFlagsReadWrite, "boolean;;;false"},
    {"enabled", kWzProperty_Enabled, kFlagsReadWrite, "boolean;;;true"},
    {"find", kWzProperty_Find, kFlagsMethod, "MenuElement"},
    {"remove", kWzProperty_Remove, kFlagsMethod, ""},
    {"id", kWzProperty_Id, kFlagsReadOnly, "string"},
    {"location", kWzProperty_Location, kFlagsReadOnly, "string"},
    {"notify", kWzProperty_Notify, kFlagsMethod, "undefined,event:string"},
    {"separatorAfter", kWzProperty_SeparatorAfter, kFlagsReadOnly, "boolean"},
    {"separatorBefore", kWzProperty_SeparatorBefore, kFlagsReadOnly, "boolean"},
    {"show", kWzProperty_Show, kFlagsMethod, "undefined"},
    {"text", kWzProperty_Text, kFlagsReadWrite, "string"},
    {"type", kWzProperty_Type, kFlagsReadOnly, "string"},
    {"shortcutKey", kWzProperty_ShortcutKey, kFlagsReadWrite, "string"},
    {}, // end of table
};

void MenuElementProperties::initialize(ElementBase&) {
    // A member keeps its default when the widget cannot answer for it, since
    // refreshMenuStateFromView skips a read that throws. The values for checked and enabled repeat
    // those in their rows and must change with them.
    setDefaultValue(kWzProperty_Checked, QvCore::Variant(false));
    setDefaultValue(kWzProperty_Enabled, QvCore::Variant(true));
    setDefaultValue(kWzProperty_Id, QvCore::Variant("menubar"));
    setDefaultValue(kWzProperty_Location, QvCore::Variant(""));
    setDefaultValue(kWzProperty_SeparatorAfter, QvCore::Variant(false));
    setDefaultValue(kWzProperty_SeparatorBefore, QvCore::Variant(false));
    setDefaultValue(kWzProperty_Text, QvCore::Variant(""));
    setDefaultValue(kWzProperty_Type, QvCore::Variant("menu"));
    setDefaultValue(kWzProperty_ShortcutKey, QvCore::Variant(""));
}

// ---- Members ----

int MenuElementProperties::get(QvCore::LiveObject& object, std::uint32_t id, QvCore::Variant& value,
                               QvCore::Error* error) {
    // The identifier is stored as the element's name, so id is answered from there and the two
    // cannot differ.
    if (id != kWzProperty_Id) return UIElementProperties::get(object, id, value, error);
    return withElement(object, id, error, [&](ElementBase& element) {
        value = QvCore::Variant(element.getName());
        return 0;
    });
}

int MenuElementProperties::put(QvCore::LiveObject& object, std::uint32_t id,
                               const QvCore::Variant& value, QvCore::Error* error) {
    return withElement(object, id, error, [&](ElementBase&) {
        switch (id) {
        case kWzProperty_Checked:
        case kWzProperty_Enabled:
            // Converted before it is stored, so a later read gives a boolean whatever type the
            // script assigned.
            return UIElementProperties::put(object, id, QvCore::Variant(value.toBoolean()), error);
        case kWzProperty_ShortcutKey:
            parseShortcutKey(value); // refused before it is stored
            // The text is stored, not the parsed key, so a script reads back what it wrote;
            // setViewProperty parses it again for the widget.
            return UIElementProperties::put(object, id, QvCore::Variant(value.toString()), error);
        case kWzProperty_Text:
            return UIElementProperties::put(object, id, QvCore::Variant(value.toString()), error);
        // The read-only members, such as location and type, end here too.
        default: return notMine(id, error);
        }
    });
}

// ---- View ----

void MenuElementProperties::getViewProperty(ElementBase& element, std::uint32_t id,
                                            QvCore::Variant& value) {
    UIWidget* widget = element.getWidget();
    if (!widget) return;
    switch (id) {
    case kWzProperty_Checked:
        // Only a menu widget has a check mark, while enabled and the title belong to every widget,
        // so this case alone needs the cast. With another kind of widget the value stays
        // untouched.
        if (auto* menu = dynamic_cast<UIWidgetMenu*>(widget))
            value = QvCore::Variant(menu->getChecked());
        return;
    case kWzProperty_Enabled: value = QvCore::Variant(widget->getEnabled()); return;
    case kWzProperty_Text: value = QvCore::Variant(widget->getTitle()); return;
    // The id, type and shortcut key are not read from the widget here, although
    // refreshMenuStateFromView asks for them; their values are left alone.
    default: return;
    }
}

bool MenuElementProperties::setViewProperty(ElementBase& element, std::uint32_t id,
                                            const QvCore::Variant& value) {
    UIWidget* widget = element.getWidget();
    if (!widget) return false;
    // Null for a widget that is not a menu. The check mark and the shortcut key then answer false,
    // while enabled and the title still go through.
    auto* menu = dynamic_cast<UIWidgetMenu*>(widget);
    switch (id) {
    case kWzProperty_Checked:
        if (!menu) return false;
        menu->setChecked(value.toBoolean());
        return true;
    case kWzProperty_Enabled: widget->setEnabled(value.toBoolean()); return true;
    case kWzProperty_Text: widget->setTitle(value.toString()); return true;
    case kWzProperty_ShortcutKey:
        if (!menu) return false;
        // The widget takes a KeyState, so the text is parsed here as well, and a text that is no
        // key name throws just as in put.
        menu->setShortcutKey(parseShortcutKey(value));
        return true;
    // Members without a counterpart in the widget count as taken; false is kept for a value that
    // had no suitable widget.
    default: return true;
    }
}

// ---- Methods ----

int MenuElementProperties::call(QvCore::LiveObject& object, std::uint32_t id,
                                const QvCore::Array& args, QvCore::Variant& result,
                                QvCore::Error* error) {
    MenuElement* menu = asMenu(object);
    if (!menu) return setError(QvCore::kErrNotAFunction, id, error);
    result.clear();
    // Helpers such as show report failure by throwing, and the wrapper turns that into the
    // returned code.
    return catchAtBoundary(error, [&] {
        LiveObjectRef keep(menu); // handlers and the platform may drop the last reference
        switch (id) {
        case kWzProperty_Find: {
            // This can create an element for a host item, not just look one up. A failed search
            // gives null, which a script can tell from the cleared result of the other methods.
            MenuElement* found = MenuElement::findOrCreateMenuElement(args[0].toString());
            if (found) {
                // The result is filled before the release; in the other order the release could
                // drop the last reference to the element.
                result = QvCore::Variant(static_cast<QvCore::LiveObject*>(found));
                found->release(); // the look-up's reference: the result holds its own
            } else {
                result.setNull();
            }
            return 0;
        }
        // The menu itself stays; only its sub-items go. For the menu bar, or without a menu
        // widget, the call does nothing and still succeeds.
        case kWzProperty_Remove: menu->removeHostSubItems(); return 0;
        case kWzProperty_Notify: return notify(*menu, args, result, error);
        case kWzProperty_Show: show(*menu, args); return 0;
        default: return setError(QvCore::kErrNotAFunction, id, error);
        }
    });
}

int MenuElementProperties::notify(MenuElement& menu, const QvCore::Array& args,
                                  QvCore::Variant& result, QvCore::Error* error) {
    // Called without an event name, the method uses the element's default event, which MenuElement
    // declares as onSelect.
    const QvCore::String name =
        args[0].isDefined() ? args[0].toString() : menu.getDefaultEventName();
    UIWidget* widget = menu.getWidget();
    // A disabled item raises no event, just as one without a widget. The script sees a success
    // with an empty result, not an error.
    if (name.isEmpty() || !widget || !widget->getEnabled()) return 0;
    QvCore::Array details;
    // Starts at 1 to leave out the event name: notify("onSelect", 5, 6) hands the handler 5 and 6.
    for (int i = 1; i < args.length(); ++i)
        details.append(args[i]);
    const int code = menu.notify(name, details, result, error);
    // Only the code for a missing handler becomes a success; other codes are passed on.
    return code == QvCore::kErrNotAFunction ? 0 : code; // no handler for the event
}

void MenuElementProperties::show(MenuElement& menu, const QvCore::Array& args) {
    // The type is checked before the coordinates and the widget, so a wrong kind of menu is
    // reported first.
    if (menu.getType() != QvCore::String("popupmenu"))
        throw RuntimeError(QvCore::kErrGeneral,
                           QvCore::String("Can only show a menu of type 'popupmenu'"));
    const int x = getCheckedInt(args[0]);
    const int y = getCheckedInt(args[1]);
    UIWidgetMenu* widget = menu.getMenuWidget();
    // Unlike remove and notify, which quietly do nothing without a widget, show reports the
    // failure to the script.
    if (!widget) throw RuntimeError(kErrNoPlatformObject);
    widget->showPopupMenu(0, x, y, 0);
}

} // namespace Trelis
