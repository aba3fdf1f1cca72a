// WindowActions.cpp: window actions and paint passes.
#include "driver/WindowActions.h"

#include "moxui/ui/Painter.h"

#include "win32/WindowTable.h"

namespace driver {

using moxui::ui::OS_Event;
using moxui::ui::OS_Window;
using moxui::ui::UI_NodeP;

// Carries out window actions by calling the framework directly, with no real system messages from
// the user. Moving and resizing share one pattern: hold a reference, announce the change with an
// OS_Event, then set the new frame.
OS_Window* ActiveWindow() {
    return OS_Window::FromPlatformWindow(GetActiveWindow());
}

OS_Window* FindWindowByTitle(const std::u16string& title) {
    // When several windows share the title, the first in GetWindows order wins.
    for (OS_Window* window : OS_Window::GetWindows())
        if (window->UI_GetTitle() == title) return window;
    return nullptr;
}

void Activate(OS_Window& window) {
    window.UI_Activate();
}

void Deactivate(OS_Window& window) {
    window.UI_UpdateKeyboardFocusStateDueToLoss();
}

void Focus(moxui::ui::UI_Node& node, int reason) {
    node.UI_GainKeyboardFocus(reason);
}

void MoveWindow(OS_Window& window, int x, int y) {
    UI_NodeP keep(&window);
    window.UI_HandleOSEvent(OS_Event(WM_MOVING));
    // Read after WM_MOVING was handled, so a size changed by the handler is kept; only x and y are
    // replaced.
    auto frame = window.UI_GetGlobalStructureRect();
    frame.x = x;
    frame.y = y;
    window.UI_SetGlobalStructureRect(frame);
}

void ResizeWindow(OS_Window& window, int width, int height) {
    UI_NodeP keep(&window);
    window.UI_HandleOSEvent(OS_Event(WM_SIZING));
    auto frame = window.UI_GetGlobalStructureRect();
    frame.width = width;
    frame.height = height;
    window.UI_SetGlobalStructureRect(frame);
}

void CloseWindow(OS_Window& window) {
    // Keeps the window object alive until its own WM_CLOSE handling has returned.
    UI_NodeP keep(&window);
    window.UI_HandleOSEvent(OS_Event(WM_CLOSE));
}

const inkrig::DrawingInterface& Paint(moxui::ui::UI_Node& root) {
    return moxui::ui::Painter::PaintTree(root);
}

int PaintDirty() {
    return moxui::ui::Painter::PaintDirty();
}

} // namespace driver
