// UI_SubView.h: a plain view that holds other nodes.
#pragma once

#include "moxui/ui/UI_Container.h"

namespace moxui::ui {

class UI_SubView : public UI_Container {};

} // namespace moxui::ui
