// UI_PictureSupplyMessage.h: the request of an image node for the picture to show in a state.
#pragma once

#include "inkrig/Image.h"
#include "moxui/ui/Message.h"

namespace moxui::controls {

// State flags: 0x1 disabled, 0x2 pressed, 0x4 rolled over (several may be set). The answer is
// the image the supplier sets; none leaves the node empty.
class UI_PictureSupplyMessage : public ui::Message {
public:
    enum StateFlag : unsigned { kDisabled = 0x1, kPressed = 0x2, kRollover = 0x4 };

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
