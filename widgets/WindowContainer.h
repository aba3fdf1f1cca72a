// WindowContainer.h: the plain host top-level window that holds a script window or palette.
#pragma once

#include "widgets/BaseContainer.h"
#include "widgets/WindowViewContainer.h"

#include "moxui/ui/OS_Window.h"

namespace Trelis {

// Made and held by counted reference by the window adapter of a window or palette; lives until
// that and the host's references are gone. Its content view is held by its child list, once the
// adapter has added it.
class WindowContainer : public moxui::ui::OS_Window, public BaseContainer {
public:
    // x, y, width or height: no position or size yet.
    static constexpr float kUnplaced = -2147483648.0f;

    WindowContainer();

    virtual WindowViewContainer* contentView() const { return mContentView.get(); }
    // Makes the platform window at that client rectangle; an unplaced one is passed on as the
    // host's "no position and size", without arithmetic on the sentinel.
    virtual void createWindow(const char16_t* title, HWND owner, float x, float y, float width,
                              float height, std::uint32_t style, std::uint32_t exStyle);

    // Moves and sizes go to the callbacks; a close goes to the close callback only, so the host
    // window is never destroyed by its close box.
    void UI_HandleOSEvent(const moxui::ui::OS_Event& event) override;
    void UI_ActivationChanged(int activation) override;
    bool UI_WantsKeyboardFocus() const override { return true; }
    bool UI_SupportsInkrig() const override { return true; }
    inkrig::SupplierInterface* UI_GetDrawSupplier() override;

private:
    boost::intrusive_ptr<WindowViewContainer> mContentView;
};

} // namespace Trelis
