// UI_PictureTextButton.cpp: the picture button's paint.
#include "moxui/controls/UI_PictureTextButton.h"

namespace moxui::controls {

void UI_PictureTextButton::UI_Draw(inkrig::Inkrig& context) {
    UI_TextButton::UI_Draw(context);
    if (!UI_IsShown()) return;
    unsigned flags = 0;
    if (mValue == 1) flags |= UI_PictureSupplyMessage::kStatePressed;
    if (UI_IsMouseOver(false)) flags |= UI_PictureSupplyMessage::kStateRollover;
    if (UI_IsDisabled()) flags |= UI_PictureSupplyMessage::kStateDisabled;
    DrawSuppliedPicture(*this, context, flags);
}

} // namespace moxui::controls
