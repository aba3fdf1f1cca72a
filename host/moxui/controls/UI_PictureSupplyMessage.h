// UI_PictureSupplyMessage.h: the question a host node asks its picture-supply function: which
// image to show for its current state.
#pragma once

#include "inkrig/Image.h"
#include "moxui/ui/Message.h"

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

namespace moxui::controls {

// State flags: 0x1 pressed, 0x2 disabled, 0x4 rolled over. The supplied image is null until a
// function sets one.
class UI_PictureSupplyMessage : public ui::Message {
public:
    UI_PictureSupplyMessage(ui::UI_Node* sender, unsigned stateFlags)
        : ui::Message(sender), mStateFlags(stateFlags) {}

    unsigned GetStateFlags() const { return mStateFlags; }
    void SetImage(const inkrig::ImageP& image) { mImage = image; }
    const inkrig::ImageP& GetImage() const { return mImage; }

private:
    unsigned mStateFlags;
    inkrig::ImageP mImage;
};

using PictureSupplyFunction = boost::function<void(UI_PictureSupplyMessage&)>;
using PictureSupplyFunctionP = boost::shared_ptr<PictureSupplyFunction>;

} // namespace moxui::controls
