// GraphicsModule.h: the share of graphics/ in the toolkit's start-up: the global object's font and
// image members, and the elements' graphics objects.
#pragma once

#include "model/ToolkitModule.h"

namespace Trelis {

extern const ToolkitModule kGraphicsModule;

} // namespace Trelis
