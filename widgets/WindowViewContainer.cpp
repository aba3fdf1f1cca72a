// WindowViewContainer.cpp: the window's background colours.
#include "widgets/WindowViewContainer.h"

#include "moxui/skins/SkinManager.h"
#include "moxui/ui/Theme.h"

namespace Trelis {

namespace {

moxui::ui::ColorRGBA themeBackground() {
    const unsigned id = moxui::skins::GetContentBackgroundColorID();
    const moxui::ui::Theme* theme = moxui::ui::Theme::Get();
    return theme ? theme->GetColor(id) : moxui::ui::Theme::GetDefaultColor(id);
}

} // namespace

WindowViewContainer::WindowViewContainer(bool flag)
    : OS_ViewContainer(flag), mEnabledColor(themeBackground()), mDisabledColor(mEnabledColor) {}

void WindowViewContainer::setBackgroundColor(const Color& color, bool enabled) {
    (enabled ? mEnabledColor : mDisabledColor) = color;
    (enabled ? mHasEnabledColor : mHasDisabledColor) = true;
}

void WindowViewContainer::UI_Draw(inkrig::Inkrig& context) {
    const bool enabled = UI_IsEnabled();
    Color background = themeBackground();
    if (enabled && mHasEnabledColor) background = mEnabledColor;
    if (!enabled && mHasDisabledColor) background = mDisabledColor;
    UI_DispatchDrawFromRoot(background, context, UI_GetDoubleBuffered());
}

} // namespace Trelis
