// TrelisEventsProperties.cpp: `events` on the global object and `events.createEvent`.
#include "events/TrelisEventsProperties.h"

#include "events/W3CKeyboardEventObject.h"
#include "events/W3CMouseEventObject.h"
#include "events/WzEventObject.h"
#include "model/PropertyFlags.h"
#include "model/SharedComponent.h"
#include "qvcore/Array.h"
#include "qvcore/Error.h"
#include "qvcore/ErrorCodes.h"
#include "qvcore/Variant.h"

namespace Trelis {

namespace {

// Gives the global object an `events` member whose createEvent method makes an event from a class
// name. A read of `events` goes through the component's get, which makes the object; a call on
// that object picks the event class and hands the new event back through the result. The ids only
// have to be distinct within the object that answers them.
constexpr std::uint32_t kEventsID = 0x7000; // kPropertyIDStartRange_Event
constexpr std::uint32_t kCreateEventID = 0;

} // namespace

// ---- TrelisEventsProperties ----

const QvCore::LivePropertyInfo TrelisEventsProperties::kRows[] = {
    {"events", kEventsID, kFlagsValueReadOnly, nullptr}, {}, // end of table
};

int TrelisEventsProperties::get(QvCore::LiveObject&, std::uint32_t id, QvCore::Variant& value,
                                QvCore::Error* error) {
    if (id != kEventsID) return notMine(id, error);
    // Nothing is cached here: two reads give two separate objects.
    value.adoptLiveObject(new EventsProperties());
    return 0;
}

// ---- EventsProperties ----

const QvCore::LivePropertyInfo EventsProperties::kRows[] = {
    {"createEvent", kCreateEventID, kFlagsUnlistedMethod, nullptr}, {}, // end of table
};

int EventsProperties::call(std::uint32_t id, const QvCore::Array& args, QvCore::Variant& result,
                           QvCore::Error* error) {
    if (id != kCreateEventID) return QvCore::LiveObject::call(id, args, result, error);
    const QvCore::Variant& className = args[0];
    // Undefined has an error of its own. A number, or a string such as "KeyEvent", passes this
    // test, matches no class name and ends at the bad argument error below.
    if (className.isUndefined()) return setError(QvCore::kErrMissingArgument, id, error);
    QvCore::LiveObject* event = nullptr;
    if (className.isString()) {
        const QvCore::String& name = className.getString();
        if (name == "Event")
            event = new WzEventObject();
        else if (name == "UIEvent")
            event = new WzUIEventObject();
        else if (name == "KeyboardEvent")
            event = new W3CKeyboardEventObject();
        else if (name == "MouseEvent")
            event = new W3CMouseEventObject();
    }
    if (!event) {
        // The error list is optional; the code is returned with or without it.
        if (error) error->push(QvCore::kErrBadArgument, className);
        return QvCore::kErrBadArgument;
    }
    result.adoptLiveObject(event);
    return 0;
}

void registerEventsProperties(QvCore::LiveObject& global) {
    addNewComponent<TrelisEventsProperties>(global);
}

} // namespace Trelis
