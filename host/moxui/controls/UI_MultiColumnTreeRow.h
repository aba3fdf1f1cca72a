// UI_MultiColumnTreeRow.h: the host row of a list box or tree view.
#pragma once

#include "moxui/ui/UI_Container.h"

namespace moxui::controls {

// Only the node type so far: the widgets hand these nodes to one another by counted reference.
class UI_MultiColumnTreeRow : public ui::UI_Container {};

} // namespace moxui::controls
