// OS_ViewContainer.h: the content view of a window: a scaled view that draws its tree over a
// background colour.
#pragma once

#include "moxui/ui/OS_ScaledView.h"

namespace moxui::ui {

class OS_ViewContainer : public OS_ScaledView {
public:
    explicit OS_ViewContainer(bool flag = true) : mFlag(flag) {}
    bool GetFlag() const { return mFlag; }

    // Draws over the theme's content background colour.
    void UI_Draw(inkrig::Inkrig& context) override;
    // Records a fill of the view's rectangle (at 0, 0 in its own coordinates) with the colour,
    // then draws the view and its children.
    void UI_DispatchDrawFromRoot(const ColorRGBA& background, inkrig::Inkrig& context,
                                 bool doubleBuffered);

private:
    bool mFlag;
};

} // namespace moxui::ui
