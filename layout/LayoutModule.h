// LayoutModule.h: the share of layout/ in the toolkit's start-up: the global object's layout
// constants.
#pragma once

#include "model/ToolkitModule.h"

namespace Trelis {

extern const ToolkitModule kLayoutModule;

} // namespace Trelis
