// OS_ViewContainer.cpp: background and dispatch of a content view's drawing.
#include "moxui/ui/OS_ViewContainer.h"

#include "moxui/skins/SkinManager.h"
#include "moxui/ui/Theme.h"

#include "inkrig/Inkrig.h"

namespace moxui::ui {

void OS_ViewContainer::UI_Draw(inkrig::Inkrig& context) {
    const Theme* theme = Theme::Get();
    const ColorRGBA background = theme
                                     ? theme->GetColor(skins::GetContentBackgroundColorID())
                                     : Theme::GetDefaultColor(skins::GetContentBackgroundColorID());
    UI_DispatchDrawFromRoot(background, context, UI_GetDoubleBuffered());
}

void OS_ViewContainer::UI_DispatchDrawFromRoot(const ColorRGBA& background, inkrig::Inkrig& context,
                                               bool) {
    if (!UI_IsShown()) return;
    if (inkrig::DrawingInterface* drawing = context.GetDrawingInterface()) {
        drawing->SetCurrentNode(this);
        const RectT<float> r = UI_GetLocalRectF(false);
        drawing->FillRect({0, 0, r.width, r.height}, background);
    }
    UI_Container::UI_Draw(context);
}

} // namespace moxui::ui
