// UI_StaticImage.h: the host image control: it asks its supply function for the picture of its
// state and draws it over its whole rectangle.
#pragma once

#include "moxui/controls/UI_ControlView.h"
#include "moxui/controls/UI_PictureSupplyMessage.h"

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

namespace moxui::controls {

using ImageSupplyFunction = boost::function<void(UI_PictureSupplyMessage*)>;

// The state: disabled when it or an ancestor is disabled, rollover while the pointer is over it,
// pressed between a primary press on it and the release. Drawing: a custom draw function that
// draws replaces the picture; otherwise the supplied picture is drawn at (0, 0) in the control's
// size, and nothing is drawn when none is supplied. The control has no children of its own.
class UI_StaticImage : public UI_ControlView {
public:
    void SetImageSupplyFunction(const boost::shared_ptr<ImageSupplyFunction>& function) {
        mSupply = function;
    }
    // The picture the supply function gives for the state flags; null without one.
    inkrig::ImageP SupplyPicture(unsigned stateFlags);
    unsigned GetPictureStateFlags() const;

    void UI_Draw(inkrig::Inkrig& context) override;
    bool UI_HandleMouseEvent(const ui::MouseEvent& event) override;

private:
    boost::shared_ptr<ImageSupplyFunction> mSupply;
    bool mPressed = false;
};

} // namespace moxui::controls
