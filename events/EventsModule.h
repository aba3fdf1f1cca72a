// EventsModule.h: the share of events/ in the toolkit's start-up: the environment and event members
// of the global object and the event class prototypes.
#pragma once

#include "model/ToolkitModule.h"

namespace Trelis {

extern const ToolkitModule kEventsModule;

} // namespace Trelis
