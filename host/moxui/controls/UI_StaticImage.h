// UI_StaticImage.h: the host image node, which asks its supply function for the picture of a
// state whenever it needs one.
#pragma once

#include "moxui/controls/UI_ControlView.h"
#include "moxui/controls/UI_PictureSupplyMessage.h"

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

namespace moxui::controls {

using PictureSupplyFunction = boost::function<void(UI_PictureSupplyMessage&)>;

class UI_StaticImage : public UI_ControlView {
public:
    void SetImageSupplyFunction(const boost::shared_ptr<PictureSupplyFunction>& function) {
        mSupply = function;
    }
    // The picture of the state (UI_PictureSupplyMessage flags); null without supply function
    // or when it supplied none.
    inkrig::ImageP SupplyPicture(unsigned stateFlags) {
        UI_PictureSupplyMessage message(this, stateFlags);
        const auto function = mSupply; // the function may replace itself
        if (function && !function->empty()) (*function)(message);
        return message.GetImage();
    }

private:
    boost::shared_ptr<PictureSupplyFunction> mSupply;
};

} // namespace moxui::controls
