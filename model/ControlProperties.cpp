// ControlProperties.cpp: `active` kept in step with the window, shortcut key names, `notify`.
#include "model/ControlProperties.h"

#include "model/ElementBase.h"
#include "model/ErrorCodes.h"
#include "model/KeyState.h"
#include "model/LiveObjectRef.h"
#include "model/PropertyFlags.h"
#include "model/PropertyIds.h"
#include "model/RuntimeError.h"
#include "model/UIWidget.h"
#include "qvcore/ErrorCodes.h"

namespace Trelis {

namespace {

// Kinds that toggle their boolean value on their default event (check boxes, radio buttons).
constexpr std::uint32_t kAttrTogglesValue = 0x10000;

// A key name as given, or a single character as the name of its key; 19 otherwise.
QvCore::Variant toShortcutKey(const QvCore::Variant& value) {
    // Text of two or more characters must be a name mapKeyNameToCode knows, and is kept as
    // spelled. A single character is looked up as a key and replaced by that key's name. Empty
    // text enters neither branch and ends in the throw, like an unknown name.
    const QvCore::String text = value.toString();
    if (text.length() >= 2) {
        if (KeyState::mapKeyNameToCode(text.toUTF8()) != KeyState::kNoKey)
            return QvCore::Variant(text);
    } else if (text.length() == 1) {
        const VirtKeyCode code =
            KeyState::mapUnicodeToKeyCode(static_cast<unsigned short>(text[0]));
        if (code != KeyState::kNoKey) return QvCore::Variant(KeyState::getKeyName(code));
    }
    throw RuntimeError(QvCore::kErrBadArgument, value);
}

// The window's record of its active element follows the element's `active`.
void trackActiveElement(ElementBase& element, bool active) {
    // Nothing is recorded for an element outside a window, or for the window itself.
    ElementBase* window = element.getWindow(true);
    if (!window || !window->isWindowElement() || window == &element) return;
    ElementBase* previous = window->getActiveElement();
    if (!active) {
        // Only the recorded element may clear the record. One that is deactivated after another
        // took its place leaves the newer entry alone.
        if (previous == &element) window->setActiveElement(nullptr);
        return;
    }
    if (previous && previous != &element) {
        // The put below may run script that drops the last reference to the previous element, so
        // one is held across it.
        LiveObjectRef keep(previous);
        previous->put(kWzProperty_Active, QvCore::Variant(false)); // its widget is told too
    }
    // Must follow the put above. With A recorded and B becoming active, A's put(false) comes back
    // through this function when this component serves A, and sets the record to null; only then
    // is B entered. In the other order A would no longer match the record.
    window->setActiveElement(&element);
}

// The widget's state wins over the stored member. Without a widget, an undefined `enabled` counts
// as enabled.
bool isEnabled(ElementBase& element) {
    if (UIWidget* widget = element.getWidget()) return widget->getEnabled();
    QvCore::Variant enabled;
    element.get(kWzProperty_Enabled, enabled);
    return enabled.isUndefined() || enabled.toBoolean();
}

} // namespace

// Each writable row needs a case in put, which answers other ids with notMine; call accepts
// `notify` alone.
const QvCore::LivePropertyInfo ControlProperties::kRows[] = {
    {"active", kWzProperty_Active, kFlagsReadWrite, "boolean"},
    {"notify", kWzProperty_Notify, kFlagsMethod, "undefined,event:string"},
    {"shortcutKey", kWzProperty_ShortcutKey, kFlagsReadWrite, "string"},
    {}, // end of table
};

void ControlProperties::initialize(ElementBase&) {
    setDefaultValue(kWzProperty_Active, QvCore::Variant(false));
}

// ---- Members ----

int ControlProperties::put(QvCore::LiveObject& object, std::uint32_t id,
                           const QvCore::Variant& value, QvCore::Error* error) {
    return withElement(object, id, error, [&](ElementBase& element) {
        switch (id) {
        case kWzProperty_ShortcutKey:
            // The key is converted before anything is stored, so a bad one throws and leaves the
            // old shortcut in place.
            return UIElementProperties::put(object, id, toShortcutKey(value), error);
        case kWzProperty_Active: {
            const bool active = value.toBoolean();
            // The previously recorded element is switched off before this one's value is stored,
            // so the two are not both stored as active on the way.
            trackActiveElement(element, active);
            return UIElementProperties::put(object, id, QvCore::Variant(active), error);
        }
        default: return notMine(id, error);
        }
    });
}

// ---- notify ----

int ControlProperties::call(QvCore::LiveObject& object, std::uint32_t id, const QvCore::Array& args,
                            QvCore::Variant& result, QvCore::Error* error) {
    if (id != kWzProperty_Notify) return setError(QvCore::kErrNotAFunction, id, error);
    return withElement(object, id, error, [&](ElementBase& element) {
        LiveObjectRef keep(&element); // handlers may drop the last reference
        // A disabled element swallows the notification: the call succeeds, no handler runs and
        // result keeps what it held.
        if (!isEnabled(element)) return 0;
        result.clear();
        // A missing or undefined first argument selects the element's default event. If that has
        // no name either, there is nothing to send.
        const QvCore::String name = args.length() > 0 && args[0].isDefined()
                                        ? args[0].toString()
                                        : element.getDefaultEventName();
        if (name.isEmpty()) return 0;
        QvCore::Array details;
        // Arguments after the name travel as event details: notify("onClick", 3, 4) passes on [3,
        // 4].
        for (int i = 1; i < args.length(); ++i)
            details.append(args[i]);
        if (UIWidget* widget = element.getWidget()) {
            widget->doNotifyWithDetails(name, details); // acts as the user would
            return 0;
        }
        // Reached only without a widget, so the toggle is done here. It precedes the event so that
        // handlers read the new value: true is stored as false, then the event goes out. A failed
        // put returns its code and no event is sent.
        if ((element.getAttributes() & kAttrTogglesValue) &&
            name == element.getDefaultEventName()) {
            QvCore::Variant value;
            element.get(kWzProperty_Value, value);
            if (const int code =
                    element.put(kWzProperty_Value, QvCore::Variant(!value.toBoolean()), error))
                return code;
        }
        // Without a widget, `onClose` runs the element's close method, whose code and result
        // become the answer.
        if (name == QvCore::String("onClose"))
            return element.call(kWzProperty_Close, details, result, error);
        const int code = element.notify(name, details, result, error);
        // kErrNotAFunction from the event call is answered as success; other codes reach the
        // caller.
        return code == QvCore::kErrNotAFunction ? 0 : code;
    });
}

// ---- View ----

void ControlProperties::getViewProperty(ElementBase& element, std::uint32_t id,
                                        QvCore::Variant& value) {
    if (id != kWzProperty_Active) return;
    // Without a widget the value stays as the caller passed it in.
    if (UIWidget* widget = element.getWidget()) value = QvCore::Variant(widget->getActive());
}

bool ControlProperties::setViewProperty(ElementBase& element, std::uint32_t id,
                                        const QvCore::Variant& value) {
    UIWidget* widget = element.getWidget();
    // False means there is no widget to take the value. With one, the answer is true even for ids
    // that are ignored here.
    if (!widget) return false;
    if (id == kWzProperty_Active) widget->setActive(value.toBoolean());
    return true;
}

} // namespace Trelis
