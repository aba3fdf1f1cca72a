// ThemeClient.cpp: a control's theme colours.
#include "moxui/ui/ThemeClient.h"

#include "moxui/ui/Theme.h"

namespace moxui::ui {

ColorRGBA ThemeClient::GetColor(unsigned id) const {
    auto found = mColors.find(id);
    if (found != mColors.end()) return found->second;
    const Theme* theme = Theme::Get();
    return theme ? theme->GetColor(id) : Theme::GetDefaultColor(id);
}

} // namespace moxui::ui
