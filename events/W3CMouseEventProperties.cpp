// W3CMouseEventProperties.cpp: the members of "MouseEvent" objects.
#include "events/W3CMouseEventProperties.h"

#include "events/W3CMouseEventObject.h"
#include "events/WzUIEventProperties.h"
#include "model/PropertyFlags.h"
#include "qvcore/Array.h"
#include "qvcore/ErrorCodes.h"

namespace Trelis {

namespace {

// Maps the script members of mouse events to the event object. The table ties each name to an id;
// get reads the mouse state, the modifiers or the UI detail for it, and call forwards the two
// methods to the event. Both first check that the object really is a mouse event, and both clear
// their output, so a member without a value reads as undefined.
enum MouseMemberID : std::uint32_t {
    kScreenX = 1200,
    kScreenY = 1201,
    kClientX = 1202,
    kClientY = 1203,
    kCtrlKey = 1204,
    kAltKey = 1205,
    kShiftKey = 1206,
    kMetaKey = 1207,
    kButton = 1208,
    kRelatedTarget = 1209,
    // Taken from the UI event's component so that detail has one and the same id in both; get
    // below applies its own rule to it.
    kDetail = WzUIEventProperties::kDetailID,
    kGetModifierState = 103,
    kInitMouseEvent = 102,
};

} // namespace

// A row needs a matching case: in get for a value, in call for a method. An id without one is
// treated as not belonging to this component. The empty row must stay last.
const QvCore::LivePropertyInfo W3CMouseEventProperties::kRows[] = {
    {"altKey", kAltKey, kFlagsValueReadOnly, nullptr},
    {"button", kButton, kFlagsValueReadOnly, nullptr},
    {"clientX", kClientX, kFlagsValueReadOnly, nullptr},
    {"clientY", kClientY, kFlagsValueReadOnly, nullptr},
    {"ctrlKey", kCtrlKey, kFlagsValueReadOnly, nullptr},
    {"detail", kDetail, kFlagsValueReadOnly, nullptr},
    {"metaKey", kMetaKey, kFlagsValueReadOnly, nullptr},
    {"screenX", kScreenX, kFlagsValueReadOnly, nullptr},
    {"screenY", kScreenY, kFlagsValueReadOnly, nullptr},
    {"shiftKey", kShiftKey, kFlagsValueReadOnly, nullptr},
    {"relatedTarget", kRelatedTarget, kFlagsValueReadOnly, nullptr},
    {"getModifierState", kGetModifierState, kFlagsValueMethod, nullptr},
    {"initMouseEvent", kInitMouseEvent, kFlagsValueMethod, nullptr},
    {}, // end of table
};

int W3CMouseEventProperties::get(QvCore::LiveObject& object, std::uint32_t id,
                                 QvCore::Variant& value, QvCore::Error* error) {
    // Fails for null as well as for other classes, and the value is still untouched then.
    auto* event = dynamic_cast<W3CMouseEventObject*>(&object);
    if (!event) return notMine(id, error);
    const MouseState& mouse = event->getMouseState();
    const KeyModifierState& modifiers = event->getModifiers();
    value.clear();
    switch (id) {
    // Coordinates are never undefined; those not set read as 0.
    case kScreenX: value = QvCore::Variant(mouse.getScreenX()); return 0;
    case kScreenY: value = QvCore::Variant(mouse.getScreenY()); return 0;
    case kClientX: value = QvCore::Variant(mouse.getClientX()); return 0;
    case kClientY: value = QvCore::Variant(mouse.getClientY()); return 0;
    case kCtrlKey:
        value = QvCore::Variant(modifiers.modifierKeyIsPressed(KeyModifierState::kControl));
        return 0;
    case kAltKey:
        value = QvCore::Variant(modifiers.modifierKeyIsPressed(KeyModifierState::kAlt));
        return 0;
    case kShiftKey:
        value = QvCore::Variant(modifiers.modifierKeyIsPressed(KeyModifierState::kShift));
        return 0;
    case kMetaKey:
        value = QvCore::Variant(modifiers.modifierKeyIsPressed(KeyModifierState::kCommand));
        return 0;
    case kButton:
        // kNoButton (-1) is internal and is not shown to script, which gets undefined. The primary
        // button is 0, so a test for zero would not do here.
        if (mouse.getButton() != MouseState::kNoButton) value = QvCore::Variant(mouse.getButton());
        return 0;
    case kRelatedTarget:
        // The Variant counts its own reference, so the element stays valid for the script even if
        // the event goes away first.
        if (QvCore::LiveObject* related = mouse.getRelatedTarget())
            value = QvCore::Variant(related);
        return 0;
    case kDetail: {
        // Only presses, releases and clicks count clicks.
        const int type = mouse.getEventType();
        // Relies on the order of EventType: kMouseDown (1), kMouseUp (2) and kClick (3) pass,
        // while kMouseMove (4) and above leave detail undefined.
        if (type >= MouseState::kMouseDown && type <= MouseState::kClick)
            value = QvCore::Variant(event->getDetail());
        return 0;
    }
    default: return notMine(id, error);
    }
}

int W3CMouseEventProperties::call(QvCore::LiveObject& object, std::uint32_t id,
                                  const QvCore::Array& args, QvCore::Variant& result,
                                  QvCore::Error* error) {
    auto* event = dynamic_cast<W3CMouseEventObject*>(&object);
    // The base class decides what a call on a foreign object returns.
    if (!event) return QvCore::LiveComponent::call(object, id, args, result, error);
    result.clear();
    switch (id) {
    case kGetModifierState:
        // The name is converted to a string first, so it need not be one. With no argument or more
        // than one, the result stays undefined and the call still succeeds.
        if (args.length() == 1) event->getModifierState(args[0].toString(), result);
        return 0;
    // initMouseEvent is private; this entry point also holds the check for an event in dispatch.
    // The result stays undefined, and only the error code tells whether it worked.
    case kInitMouseEvent: return event->initEventFromArgs(args, error);
    default: return QvCore::LiveComponent::call(object, id, args, result, error);
    }
}

} // namespace Trelis
