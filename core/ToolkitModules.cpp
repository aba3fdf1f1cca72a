// ToolkitModules.cpp: the modules of the folders above model/, in start-up order.
#include "core/ToolkitModules.h"

#include "elements/ElementsModule.h"
#include "events/EventsModule.h"
#include "graphics/GraphicsModule.h"
#include "layout/LayoutModule.h"

namespace Trelis {

void addToolkitModules() {
    addToolkitModule(kGraphicsModule);
    addToolkitModule(kLayoutModule);
    addToolkitModule(kEventsModule);
    addToolkitModule(kElementsModule);
}

} // namespace Trelis
