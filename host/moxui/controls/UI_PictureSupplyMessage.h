// UI_PictureSupplyMessage.h: the request a picture control makes for the picture of its
// current state.
#pragma once

#include "inkrig/Image.h"
#include "moxui/ui/Message.h"

namespace moxui::controls {

// Made by the control for one supply call; the sender is the control.
class UI_PictureSupplyMessage : public ui::Message {
public:
    // The state flags of the picture asked for.
    enum StateFlag : unsigned { kPressed = 0x1, kRollover = 0x2, kDisabled = 0x4 };

    UI_PictureSupplyMessage(ui::UI_Node* sender, unsigned stateFlags)
        : ui::Message(sender), mStateFlags(stateFlags) {}
    unsigned GetStateFlags() const { return mStateFlags; }
    void SetImage(const inkrig::ImageP& image) { mImage = image; }
    const inkrig::ImageP& GetImage() const { return mImage; }

private:
    unsigned mStateFlags;
    inkrig::ImageP mImage;
};

} // namespace moxui::controls
