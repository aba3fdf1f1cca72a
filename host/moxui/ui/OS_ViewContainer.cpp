// OS_ViewContainer.cpp: the content view's background.
#include "moxui/ui/OS_ViewContainer.h"

#include "moxui/skins/SkinManager.h"
#include "moxui/ui/Theme.h"

namespace moxui::ui {

void OS_ViewContainer::UI_Draw(inkrig::Inkrig& context) {
    const unsigned id = skins::GetContentBackgroundColorID();
    const Theme* theme = Theme::Get();
    UI_DispatchDrawFromRoot(theme ? theme->GetColor(id) : Theme::GetDefaultColor(id), context,
                            UI_GetDoubleBuffered());
}

} // namespace moxui::ui
