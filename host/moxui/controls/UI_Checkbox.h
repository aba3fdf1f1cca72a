// UI_Checkbox.h: the host check box.
#pragma once

#include "moxui/controls/UI_ControlView.h"

namespace moxui::controls {

// Only the node type so far: the widgets hand these nodes to one another by counted reference.
class UI_Checkbox : public UI_ControlView {};

} // namespace moxui::controls
