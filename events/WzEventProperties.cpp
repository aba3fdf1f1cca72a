// WzEventProperties.cpp: the members of every script event.
#include "events/WzEventProperties.h"

#include "events/WzEventObject.h"
#include "model/PropertyFlags.h"
#include "qvcore/Error.h"
#include "qvcore/ErrorCodes.h"
#include "qvscript/Engine.h"

namespace Trelis {

namespace {

// Answers the script members common to all events by mapping each name in the row table to one of
// these ids and each id to a call on the event. The component holds no event state itself: get and
// call receive the object and cast it to WzEventObject every time, which lets one instance serve
// many events. Values are read afresh on each access, and initEvent goes back through the event's
// virtual initialiser.
enum EventMemberID : std::uint32_t {
    kCaptures = 1,
    kBubbles = 2,
    kCancelable = 3,
    kCurrentTarget = 4,
    kEventPhase = 5,
    kTarget = 6,
    kTimeStamp = 7,
    kType = 8,
    kPreventDefault = 9,
    kStopPropagation = 10,
    kInitEvent = 100,
};

// Gives script a real null for an absent target, as for an event that has not been dispatched,
// instead of a variant wrapping a null pointer.
QvCore::Variant objectOrNull(QvCore::LiveObject* object) {
    return object ? QvCore::Variant(object) : QvCore::Variant::null();
}

} // namespace

const QvCore::LivePropertyInfo WzEventProperties::kRows[] = {
    {"captures", kCaptures, kFlagsValueReadOnly, nullptr},
    {"bubbles", kBubbles, kFlagsValueReadOnly, nullptr},
    {"cancelable", kCancelable, kFlagsValueReadOnly, nullptr},
    {"currentTarget", kCurrentTarget, kFlagsValueReadOnly, nullptr},
    {"eventPhase", kEventPhase, kFlagsValueReadOnly, nullptr},
    {"target", kTarget, kFlagsValueReadOnly, nullptr},
    {"timeStamp", kTimeStamp, kFlagsValueReadOnly, nullptr},
    {"type", kType, kFlagsValueReadOnly, nullptr},
    {"preventDefault", kPreventDefault, kFlagsValueMethod, nullptr},
    {"stopPropagation", kStopPropagation, kFlagsValueMethod, nullptr},
    {"initEvent", kInitEvent, kFlagsValueMethod, nullptr},
    {}, // end of table
};

// Evaluates a Date expression in the current engine: 1500 milliseconds becomes the text "new
// Date(1500.000000)". An evaluation error is returned as the read's code. Each read makes a new
// Date, so two reads of timeStamp are not the same object.
int makeTimeStampValue(double milliseconds, QvCore::Variant& value, QvCore::Error* error) {
    QvScript::Engine* engine = QvScript::Engine::getCurrent();
    if (!engine) {
        value = QvCore::Variant(milliseconds);
        return 0;
    }
    // The formatter always writes numbers in the C locale, so a comma locale cannot turn
    // this into Date(year, month).
    const QvCore::String text = QvCore::String().print("new Date(%f)", milliseconds);
    return engine->evaluate(text, QvCore::Variant(), value, error);
}

int WzEventProperties::get(QvCore::LiveObject& object, std::uint32_t id, QvCore::Variant& value,
                           QvCore::Error* error) {
    auto* event = dynamic_cast<WzEventObject*>(&object);
    // An object of another class is refused in the same way as an unknown id.
    if (!event) return notMine(id, error);
    switch (id) {
    case kCaptures: value = QvCore::Variant(event->capturesEvent()); return 0;
    case kBubbles: value = QvCore::Variant(event->bubbles()); return 0;
    case kCancelable: value = QvCore::Variant(event->isCancelable()); return 0;
    case kCurrentTarget: value = objectOrNull(event->getCurrentTarget()); return 0;
    case kEventPhase: value = QvCore::Variant(static_cast<int>(event->getPhase())); return 0;
    case kTarget: value = objectOrNull(event->getTarget()); return 0;
    case kTimeStamp: return makeTimeStampValue(event->getTimeStamp(), value, error);
    case kType: value = QvCore::Variant(event->getType()); return 0;
    default: return notMine(id, error);
    }
}

int WzEventProperties::call(QvCore::LiveObject& object, std::uint32_t id, const QvCore::Array& args,
                            QvCore::Variant& result, QvCore::Error* error) {
    auto* event = dynamic_cast<WzEventObject*>(&object);
    if (!event) return notMine(id, error);
    // Cleared up front because none of the methods below returns a value to script.
    result.clear();
    switch (id) {
    case kPreventDefault: event->preventDefault(); return 0;
    case kStopPropagation: event->stopPropagation(); return 0;
    // Virtual, so on a "UIEvent" this runs initUIEvent, and a fourth and fifth argument set view
    // and detail there too.
    case kInitEvent: return event->initEventFromArgs(args, error);
    default: return QvCore::LiveComponent::call(object, id, args, result, error);
    }
}

} // namespace Trelis
