// WindowActions.h: what the simulated user does to windows (activate, move, resize, close), the
// focus changes, and the paint passes the driver runs.
#pragma once

#include "moxui/ui/OS_Window.h"

#include "inkrig/DrawingInterface.h"

#include <string>

namespace driver {

// The active window, or null.
moxui::ui::OS_Window* ActiveWindow();
// The first live window with the title, or null.
moxui::ui::OS_Window* FindWindowByTitle(const std::u16string& title);
void Activate(moxui::ui::OS_Window& window);
void Deactivate(moxui::ui::OS_Window& window);
void Focus(moxui::ui::UI_Node& node, int reason = 1);
// Dragging the title bar: WM_MOVING, then the frame moves to (x, y), which sends WM_MOVE.
void MoveWindow(moxui::ui::OS_Window& window, int x, int y);
// Dragging the frame: WM_SIZING, then the frame gets the size, which sends WM_SIZE.
void ResizeWindow(moxui::ui::OS_Window& window, int width, int height);
// The close box: WM_CLOSE to the window.
void CloseWindow(moxui::ui::OS_Window& window);
// A paint pass of the node's tree; the recording stays valid until the tree is painted again.
const inkrig::DrawingInterface& Paint(moxui::ui::UI_Node& root);
// Paints every shown window with a dirty node; answers how many.
int PaintDirty();

} // namespace driver
