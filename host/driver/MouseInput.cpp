// MouseInput.cpp: pointer events and the simulated button state.
#include "driver/MouseInput.h"

#include "moxui/ui/InputRouter.h"

#include "win32/Keyboard.h"

namespace driver {

namespace {

using moxui::ui::InputRouter;
using moxui::ui::MouseEvent;
using moxui::ui::PointerEvent;

// Turns the pointer calls into events for InputRouter and keeps the simulated button keys in step
// with them. A press moves the pointer onto the node if needed, holds the key and then sends the
// event. A release sends its event first and lets go of the key afterwards, so handlers of both
// find the button held. Click and DoubleClick are built from these two.
int physicalKey(int button) {
    const bool swapped = GetSystemMetrics(SM_SWAPBUTTON) != 0;
    switch (button) {
    case MouseEvent::kButtonPrimary: return swapped ? VK_RBUTTON : VK_LBUTTON;
    case MouseEvent::kButtonSecondary: return swapped ? VK_LBUTTON : VK_RBUTTON;
    case MouseEvent::kButtonMiddle: return VK_MBUTTON;
    // No key stands for other buttons; 0 makes the callers leave the key state alone.
    default: return 0;
    }
}

bool send(moxui::ui::UI_Node& node, int action, float x, float y, int button, int clicks) {
    return InputRouter::RouteMouseEvent(node, MouseEvent(action, {x, y}, button, clicks));
}

} // namespace

bool MouseMove(moxui::ui::UI_Node& node, float x, float y) {
    return InputRouter::MovePointer(&node, {x, y});
}

bool MouseDown(moxui::ui::UI_Node& node, float x, float y, int button, int clickCount) {
    moxui::ui::UI_NodeP keep(&node);
    // A node already hovered gets no move, even at a new x and y; the press event carries the
    // position itself.
    if (InputRouter::GetHoveredNode() != &node) MouseMove(node, x, y);
    if (const int key = physicalKey(button)) win32sim::SetKeyPressed(key, true);
    return send(node, PointerEvent::kActionDown, x, y, button, clickCount);
}

bool MouseUp(moxui::ui::UI_Node& node, float x, float y, int button, int clickCount) {
    moxui::ui::UI_NodeP keep(&node);
    const bool handled = send(node, PointerEvent::kActionUp, x, y, button, clickCount);
    if (const int key = physicalKey(button)) win32sim::SetKeyPressed(key, false);
    return handled;
}

bool Click(moxui::ui::UI_Node& node, float x, float y, int button) {
    moxui::ui::UI_NodeP keep(&node);
    const bool down = MouseDown(node, x, y, button, 1);
    const bool up = MouseUp(node, x, y, button, 1);
    // Both calls have run by now, so a consumed press never suppresses the release.
    return down || up;
}

bool DoubleClick(moxui::ui::UI_Node& node, float x, float y) {
    moxui::ui::UI_NodeP keep(&node);
    bool handled = Click(node, x, y);
    // The call stands left of || so that it runs even when the first click was handled.
    handled = MouseDown(node, x, y, MouseEvent::kButtonPrimary, 2) || handled;
    handled = MouseUp(node, x, y, MouseEvent::kButtonPrimary, 2) || handled;
    return handled;
}

bool Wheel(moxui::ui::UI_Node& node, float x, float y, float delta, int axis) {
    moxui::ui::UI_NodeP keep(&node);
    if (InputRouter::GetHoveredNode() != &node) MouseMove(node, x, y);
    return InputRouter::RouteMouseEvent(node, MouseEvent(PointerEvent::kActionWheel, {x, y},
                                                         MouseEvent::kButtonNone, 0, delta, axis));
}

} // namespace driver
