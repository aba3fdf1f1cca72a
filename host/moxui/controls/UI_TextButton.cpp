// UI_TextButton.cpp: the host's own drawing of a push button.
#include "moxui/controls/UI_TextButton.h"

#include "moxui/skins/SkinManager.h"
#include "moxui/ui/Theme.h"

#include "inkrig/DrawString.h"

namespace moxui::controls {

namespace {

constexpr unsigned kTextColorID = 49;
constexpr unsigned kDisabledTextColorID = 53;
constexpr float kFontSize = ui::Theme::kDefaultFontSize;

} // namespace

void UI_TextButton::Draw(const DrawTextButtonParameters& parameters, inkrig::Inkrig& context) {
    const bool enabled = UI_IsEnabled();
    const skins::Skin* skin = skins::SkinManager::GetDefaultSet().GetSkinWithMap(kSkinKey);
    const unsigned ownID =
        skin ? skin->GetColorID(enabled) : (enabled ? kTextColorID : kDisabledTextColorID);
    const unsigned id = parameters.MapColorID(ownID);
    const ui::Theme* theme = ui::Theme::Get();
    const ui::ColorRGBA color = theme ? theme->GetColor(id) : ui::Theme::GetDefaultColor(id);
    const ui::RectT<float> rect = UI_GetLocalRectF(false);
    inkrig::utils::DrawString(context, ui::GetFontName(0), color, GetText(),
                              {0, 0, rect.width, rect.height}, kFontSize, 1, 1, false, false, 0,
                              nullptr);
}

} // namespace moxui::controls
