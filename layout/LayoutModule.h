// LayoutModule.h: the share of layout/ in the toolkit's start-up (the global object's layout
// constants) and in the element base (its geometry values).
#pragma once

#include "model/ToolkitModule.h"

namespace Trelis {

extern const ToolkitModule kLayoutModule;

} // namespace Trelis
