// WindowContainer.cpp: the window's platform window, message dispatch and drawing supplier.
#include "widgets/WindowContainer.h"

#include "core/Ostrel_ResourceNameService.h"
#include "core/Ostrel_TrelisFactory.h"

#include "win32/Windows.h"

#include <climits>

namespace Trelis {

WindowContainer::WindowContainer() : mContentView(new WindowViewContainer(true)) {
    mContentView->UI_Show(true);
}

void WindowContainer::createWindow(const char16_t* title, HWND owner, float x, float y, float width,
                                   float height, std::uint32_t style, std::uint32_t exStyle) {
    RECT rect{INT_MIN, INT_MIN, INT_MIN, INT_MIN};
    if (x != kUnplaced && y != kUnplaced && width != kUnplaced && height != kUnplaced)
        rect = {static_cast<LONG>(x), static_cast<LONG>(y), static_cast<LONG>(x + width),
                static_cast<LONG>(y + height)};
    UI_CreateWindow(title, owner, rect, style, exStyle);
}

void WindowContainer::UI_HandleOSEvent(const moxui::ui::OS_Event& event) {
    if (!handleGeometryMessage(event)) {
        if (event.GetMsg() == WM_CLOSE)
            invokeCloseCallback();
        else
            OS_Window::UI_HandleOSEvent(event);
    }
    invokeMessageCallback();
}

void WindowContainer::UI_ActivationChanged(int activation) {
    OS_Window::UI_ActivationChanged(activation);
    activationChanged(activation);
}

// Fetched at each use: the service goes with the toolkit's exit.
inkrig::SupplierInterface* WindowContainer::UI_GetDrawSupplier() {
    Ostrel_ResourceNameService* service = Ostrel_TrelisFactory::getPlatformService();
    return service ? service->osSupplier() : nullptr;
}

} // namespace Trelis
