// UI_PictureSupply.cpp: the supply and recording of a picture control's picture.
#include "moxui/controls/UI_PictureSupply.h"

#include "inkrig/Inkrig.h"
#include "moxui/ui/UI_Node.h"

namespace moxui::controls {

namespace {
constexpr int kControlPictureFlag = 1;
constexpr float kOpaque = 1.0f;
} // namespace

inkrig::ImageP UI_PictureSupply::SupplyPicture(ui::UI_Node& node, unsigned stateFlags) {
    if (!mSupply || mSupply->empty()) return nullptr;
    const PictureSupplyFunctionP supply = mSupply; // the function may replace itself
    UI_PictureSupplyMessage message(&node, stateFlags);
    ++mSupplies;
    (*supply)(&message);
    return message.GetImage();
}

void UI_PictureSupply::DrawSuppliedPicture(ui::UI_Node& node, inkrig::Inkrig& context,
                                           unsigned stateFlags) {
    const inkrig::ImageP image = SupplyPicture(node, stateFlags);
    inkrig::DrawingInterface* drawing = context.GetDrawingInterface();
    if (!image || !drawing) return;
    const ui::RectT<float> rect = node.UI_GetLocalRectF(false);
    const float width = image->GetWidth() * mScaleX;
    const float height = image->GetHeight() * mScaleY;
    drawing->SetCurrentNode(&node);
    drawing->DrawImage(image,
                       {(rect.width - width) * 0.5f, (rect.height - height) * 0.5f, width, height},
                       kControlPictureFlag, kOpaque);
}

} // namespace moxui::controls
