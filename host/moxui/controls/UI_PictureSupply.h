// UI_PictureSupply.h: how the host's picture controls get the picture of their state: a supply
// message with the picture state flags, answered by the control's supply function.
#pragma once

#include "inkrig/Image.h"
#include "moxui/ui/Message.h"

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

namespace inkrig {
class Inkrig;
}

namespace moxui::ui {
class UI_Node;
}

namespace moxui::controls {

// Made by the control for one supply; the supplier hands the picture back with SetImage.
class UI_PictureSupplyMessage : public ui::Message {
public:
    enum StateFlag : unsigned { kStatePressed = 1, kStateRollover = 2, kStateDisabled = 4 };

    UI_PictureSupplyMessage(ui::UI_Node* sender, unsigned stateFlags)
        : ui::Message(sender, stateFlags) {}
    unsigned GetStateFlags() const { return GetFlags(); }
    void SetImage(const inkrig::ImageP& image) { mImage = image; }
    const inkrig::ImageP& GetImage() const { return mImage; }

private:
    inkrig::ImageP mImage;
};

using PictureSupplyFunction = boost::function<void(UI_PictureSupplyMessage*)>;
using PictureSupplyFunctionP = boost::shared_ptr<PictureSupplyFunction>;

// The supply part of a picture control. The scale is 1 until set; the supply function may set
// it for the picture it hands back.
class UI_PictureSupply {
public:
    void SetImageSupplyFunction(const PictureSupplyFunctionP& function) { mSupply = function; }
    int GetSupplyCount() const { return mSupplies; }
    void SetScale(float x, float y) {
        mScaleX = x;
        mScaleY = y;
    }
    float GetScaleX() const { return mScaleX; }
    float GetScaleY() const { return mScaleY; }
    // What the supply function hands back for the flags, asked on behalf of the node; null
    // without a function or a picture.
    inkrig::ImageP SupplyPicture(ui::UI_Node& node, unsigned stateFlags);

protected:
    // Asks the supply function for the picture of the flags and records it centred in the
    // node at its size times the scale, with draw-image flag 1 (a control's own picture).
    void DrawSuppliedPicture(ui::UI_Node& node, inkrig::Inkrig& context, unsigned stateFlags);

private:
    PictureSupplyFunctionP mSupply;
    int mSupplies = 0;
    float mScaleX = 1;
    float mScaleY = 1;
};

} // namespace moxui::controls
