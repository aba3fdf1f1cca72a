// WzEventTarget.h: the event target of every element, the dispatch of an event at an element,
// and the table that maps the element callbacks with an event type ("onChange" -> "change") to
// that type.
#pragma once

#include "events/EventTarget.h"
#include "qvcore/FourCC.h"

namespace Trelis {

class ElementBase;
class WzEventObject;

// One per element: the element constructor creates it with the parent property id 'prnt',
// attaches it and holds it for its whole life. The first instance builds the callback table and
// the last one deletes it.
class WzEventTarget : public QvObjects::EventTarget {
public:
    static constexpr std::uint32_t kParentPropertyID = QvCore::fourCC("prnt");

    explicit WzEventTarget(std::uint32_t parentPropertyID = kParentPropertyID);
    ~WzEventTarget() override;
};

// Dispatches the event at the element through its event target and logs it, then invalidates the
// event and releases the creator's reference that it takes over, so listeners must not keep it.
// Answers the dispatch's code; prevented tells whether a listener prevented the default.
int dispatchElementEvent(ElementBase& element, WzEventObject* event, bool& prevented,
                         QvCore::Error* error);

// The event type of a callback name ("onChange" gives "change"); false when the name has none,
// and while no element exists.
bool lookupLegacyEventType(const QvCore::String& callbackName, QvCore::String& eventType);

} // namespace Trelis
