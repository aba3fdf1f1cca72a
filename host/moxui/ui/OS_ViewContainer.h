// OS_ViewContainer.h: the content view of a window: a scaled view that draws its tree over the
// theme's content background.
#pragma once

#include "moxui/ui/OS_ScaledView.h"

namespace moxui::ui {

class OS_ViewContainer : public OS_ScaledView {
public:
    explicit OS_ViewContainer(bool flag = true) : mFlag(flag) {}
    bool GetFlag() const { return mFlag; }

    // UI_DispatchDrawFromRoot over the theme's content background colour (the default palette's
    // without theme).
    void UI_Draw(inkrig::Inkrig& context) override;

private:
    bool mFlag;
};

} // namespace moxui::ui
