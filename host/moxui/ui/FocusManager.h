// FocusManager.h: the keyboard focus: one focused node per root (window), and the focus-changed
// functions called when it moves.
#pragma once

namespace moxui::ui {

class UI_Node;

class FocusManager {
public:
    // Calls the focus functions of the node that lost the focus and of its ancestors, then of
    // the new node and its ancestors, each with the node whose focus changed and the reason.
    // Nothing happens when the node already has the focus.
    static void GainFocus(UI_Node& node, int reason);
    // Only when the node itself has the focus: its root then has none, and the focus functions
    // of the node and its ancestors are called with the reason UI_Node::kFocusReasonLost.
    static void LoseFocus(UI_Node& node);
    static UI_Node* GetFocus(UI_Node& root);
    // The reason of the last focus change (0 before any).
    static int GetLastReason();

    // Tree changes drop the focus silently: no function is called.
    static void ForgetNode(const UI_Node* node);
    static void ForgetRoot(const UI_Node* root);
    static void ForgetSubtree(const UI_Node* top);
    static void Reset();
};

} // namespace moxui::ui
