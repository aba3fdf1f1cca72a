// WindowViewContainer.h: the content view of a script window or palette, painting the background
// colour the script chose.
#pragma once

#include "moxui/ui/OS_ViewContainer.h"

namespace Trelis {

// Made by its window container and held by the window's child list.
class WindowViewContainer : public moxui::ui::OS_ViewContainer {
public:
    using Color = moxui::ui::ColorRGBA;

    explicit WindowViewContainer(bool flag);

    // Kept for the enabled or the disabled state; the caller redraws.
    virtual void setBackgroundColor(const Color& color, bool enabled);
    // The state's script colour when set, else the theme's content background at this draw.
    void UI_Draw(inkrig::Inkrig& context) override;
    bool UI_WantsKeyboardFocus() const override { return true; }

private:
    Color mEnabledColor;
    Color mDisabledColor;
    bool mHasEnabledColor = false;
    bool mHasDisabledColor = false;
};

} // namespace Trelis
