// ElementsModule.h: the share of elements/ in the toolkit's start-up: the default workspace, the
// windows disabled while a dialog runs and the menu access hooks; and what the element base asks of
// the element kinds.
#pragma once

#include "model/ToolkitModule.h"

namespace Trelis {

extern const ToolkitModule kElementsModule;

} // namespace Trelis
