// UI_StaticImage.h: the host image node.
#pragma once

#include "moxui/controls/UI_ControlView.h"

namespace moxui::controls {

// Only the node type so far: the widgets hand these nodes to one another by counted reference.
class UI_StaticImage : public UI_ControlView {};

} // namespace moxui::controls
