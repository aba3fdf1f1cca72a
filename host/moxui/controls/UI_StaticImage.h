// UI_StaticImage.h: the host image node, which asks a supply function for its picture.
#pragma once

#include "moxui/controls/UI_ControlView.h"
#include "moxui/controls/UI_PictureSupplyMessage.h"

namespace moxui::controls {

class UI_StaticImage : public UI_ControlView {
public:
    void SetImageSupplyFunction(const PictureSupplyFunctionP& function) { mSupply = function; }
    // What the node shows in the state: the supply function's answer, null without one.
    inkrig::ImageP SupplyImage(unsigned stateFlags) {
        UI_PictureSupplyMessage message(this, stateFlags);
        if (mSupply && !mSupply->empty()) (*mSupply)(message);
        return message.GetImage();
    }

private:
    PictureSupplyFunctionP mSupply;
};

} // namespace moxui::controls
