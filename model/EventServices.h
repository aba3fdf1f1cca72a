// EventServices.h: what the element base needs of the event model: the event target each
// element owns, and the event that goes out before a callback.
#pragma once

#include "qvcore/Forward.h"

#include <cstdint>

namespace Trelis {

class ElementBase;

// A constant of the folder that defines the events, listed through its ToolkitModule.
struct EventServices {
    // A new event target (one reference for the caller); events bubble along the member id.
    QvCore::LiveComponent* (*newEventTarget)(std::uint32_t parentPropertyID);
    // When the callback name has an event type ("onChange": "change"), dispatches a new event of
    // that type at the element. Answers whether a listener prevented the default, with the
    // dispatch's code in code; false, without dispatching, for a callback without event type.
    bool (*dispatchCallbackEvent)(ElementBase& element, const QvCore::String& callbackName,
                                  int& code, QvCore::Error* error);
};

} // namespace Trelis
