// UI_StaticImage.h: the host image control, which shows a supplied picture.
#pragma once

#include "moxui/controls/UI_ControlView.h"
#include "moxui/controls/UI_PictureSupply.h"

namespace moxui::controls {

// Each paint of the shown control asks for the picture of its state (rollover under the
// pointer, disabled with an ancestor) and draws it centred at its own size, whatever the custom
// draw did.
class UI_StaticImage : public UI_ControlView, public UI_PictureSupply {
public:
    void UI_Draw(inkrig::Inkrig& context) override;
};

} // namespace moxui::controls
