// UI_TextEdit.h: the host text edit.
#pragma once

#include "moxui/controls/UI_ControlView.h"

namespace moxui::controls {

// Only the node type so far: the adapters look for it among a node's ancestors.
class UI_TextEdit : public UI_ControlView {};

} // namespace moxui::controls
