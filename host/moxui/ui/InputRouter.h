// InputRouter.h: the routing of keyboard and mouse events to the custom event functions, and
// the node under the pointer.
#pragma once

#include "moxui/ui/Geometry.h"

namespace moxui::ui {

class KeyboardEvent;
class MouseEvent;
class OS_Window;
class UI_Node;

class InputRouter {
public:
    // A key event for the window, meant for its focused node (the window itself when nothing
    // has the focus). In this order, stopping as soon as a function sets the handled flag:
    //   1. the pre-keyboard functions of every keyboard filter node that contains the target;
    //   2. the pre-keyboard functions of every node of the window's tree, parent before
    //      children, children in order (filter nodes already asked are skipped);
    //   3. the keyboard functions of the target, then its own handling (UI_HandleKeyboardEvent),
    //      then the same for each ancestor up to the window;
    //   4. the window's own handling of an unhandled key (a dialog's Return and Escape hooks).
    // Every function is given the target node. Answers whether the key was consumed.
    static bool RouteKeyboardEvent(OS_Window& window, const KeyboardEvent& event);
    // The target's mouse functions only, in order, until one sets the handled flag.
    static bool RouteMouseEvent(UI_Node& target, const MouseEvent& event);
    // Puts the pointer over the node at the position (in the node's coordinates; null: over no
    // node). A node left gets kActionOut at the pointer's position in its root's coordinates;
    // the node entered, or still under the pointer, gets kActionMove. Answers the handled flag
    // of the move.
    static bool MovePointer(UI_Node* node, PointT<float> position);
    static UI_Node* GetHoveredNode();

    static void ForgetNode(const UI_Node* node);
    static void ForgetSubtree(const UI_Node* top);
    static void Reset();
};

} // namespace moxui::ui
