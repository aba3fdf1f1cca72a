// TrelisEventsProperties.h: the global object's `events` member and its `createEvent` method.
#pragma once

#include "model/PropertyComponent.h"
#include "qvcore/LiveComponent.h"
#include "qvcore/LiveObject.h"

namespace Trelis {

// The component of the global object that answers `events` (0x7000) with a new EventsProperties
// object on every read. Held by the global object once registered.
class TrelisEventsProperties
    : public PropertyComponent<TrelisEventsProperties, QvCore::LiveComponent> {
public:
    static const QvCore::LivePropertyInfo kRows[];

    int get(QvCore::LiveObject& object, std::uint32_t id, QvCore::Variant& value,
            QvCore::Error* error) override;
};

// The `events` object: its one method `createEvent` (class name) makes a default event.
class EventsProperties : public PropertyComponent<EventsProperties, QvCore::LiveObject> {
public:
    static const QvCore::LivePropertyInfo kRows[];

    using QvCore::LiveObject::call;
    int call(std::uint32_t id, const QvCore::Array& args, QvCore::Variant& result,
             QvCore::Error* error = nullptr) override;
};

// Gives the global object its `events` member.
void registerEventsProperties(QvCore::LiveObject& global);

} // namespace Trelis
