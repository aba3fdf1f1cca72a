// UI_StaticImage.cpp: the picture state, its supply and its drawing.
#include "moxui/controls/UI_StaticImage.h"

#include "inkrig/DrawingInterface.h"
#include "inkrig/Inkrig.h"
#include "moxui/ui/MouseEvent.h"

namespace moxui::controls {

inkrig::ImageP UI_StaticImage::SupplyPicture(unsigned stateFlags) {
    const auto supply = mSupply; // the function may replace itself
    if (!supply || supply->empty()) return nullptr;
    ui::UI_NodeP keep(this);
    UI_PictureSupplyMessage message(this, stateFlags);
    (*supply)(&message);
    return message.GetImage();
}

unsigned UI_StaticImage::GetPictureStateFlags() const {
    unsigned flags = 0;
    for (const ui::UI_Node* node = this; node; node = node->UI_GetParentNode())
        if (node->UI_IsDisabled()) flags |= UI_PictureSupplyMessage::kDisabled;
    if (UI_IsMouseOver(true)) flags |= UI_PictureSupplyMessage::kRollover;
    if (mPressed) flags |= UI_PictureSupplyMessage::kPressed;
    return flags;
}

void UI_StaticImage::UI_Draw(inkrig::Inkrig& context) {
    if (!UI_IsShown()) return;
    ui::UI_NodeP keep(this); // the draw and supply functions may release the node
    inkrig::DrawingInterface* drawing = context.GetDrawingInterface();
    if (drawing) drawing->SetCurrentNode(this);
    const auto custom = GetCustomDrawFunction();
    if (custom && !custom->empty() && (*custom)(this, &context)) return;
    const inkrig::ImageP picture = SupplyPicture(GetPictureStateFlags());
    if (!drawing || !picture) return;
    drawing->SetCurrentNode(this); // a nested draw may have moved it
    const ui::RectT<float> rect = UI_GetLocalRectF();
    drawing->DrawImage(picture, {0, 0, rect.width, rect.height}, 0, 1.0f);
}

bool UI_StaticImage::UI_HandleMouseEvent(const ui::MouseEvent& event) {
    if (event.GetButton() != ui::MouseEvent::kButtonPrimary) return false;
    if (event.GetAction() == ui::PointerEvent::kActionDown) mPressed = !UI_IsDisabled();
    if (event.GetAction() == ui::PointerEvent::kActionUp) mPressed = false;
    return false;
}

} // namespace moxui::controls
