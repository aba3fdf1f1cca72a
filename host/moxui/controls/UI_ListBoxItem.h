// UI_ListBoxItem.h: the host item of a drop-down list.
#pragma once

#include "moxui/controls/UI_ControlView.h"

namespace moxui::controls {

// Only the node type so far: the widgets hand these nodes to one another by counted reference.
class UI_ListBoxItem : public UI_ControlView {};

} // namespace moxui::controls
