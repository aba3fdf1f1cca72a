// UI_StaticImage.cpp: the image control's paint.
#include "moxui/controls/UI_StaticImage.h"

namespace moxui::controls {

void UI_StaticImage::UI_Draw(inkrig::Inkrig& context) {
    UI_ControlView::UI_Draw(context);
    if (!UI_IsShown()) return;
    unsigned flags = 0;
    if (UI_IsMouseOver(false)) flags |= UI_PictureSupplyMessage::kStateRollover;
    for (const ui::UI_Node* node = this; node; node = node->UI_GetParentNode())
        if (node->UI_IsDisabled()) flags |= UI_PictureSupplyMessage::kStateDisabled;
    DrawSuppliedPicture(*this, context, flags);
}

} // namespace moxui::controls
