// WzEventTarget.h: the event target of every element, and the table that maps the element
// callbacks with an event type ("onChange" -> "change") to that type.
#pragma once

#include "events/EventTarget.h"
#include "qvcore/FourCC.h"

namespace Trelis {

// One per element: the element constructor creates it with the parent property id 'prnt',
// attaches it and holds it for its whole life. The first instance builds the callback table and
// the last one deletes it.
class WzEventTarget : public QvObjects::EventTarget {
public:
    static constexpr std::uint32_t kParentPropertyID = QvCore::fourCC("prnt");

    explicit WzEventTarget(std::uint32_t parentPropertyID = kParentPropertyID);
    ~WzEventTarget() override;
};

// The event type of a callback name ("onChange" gives "change"); false when the name has none,
// and while no element exists.
bool lookupLegacyEventType(const QvCore::String& callbackName, QvCore::String& eventType);

} // namespace Trelis
