// Painter.h: paint passes: a node tree drawn into a new recording, kept as the tree's last paint.
#pragma once

#include "inkrig/DrawingInterface.h"

namespace moxui::ui {

class UI_Node;

class Painter {
public:
    // Draws the tree (UI_Draw of the root) with the root window's drawing supplier, or the
    // painter's own for a tree without window, and clears the tree's dirty marks. The recording
    // replaces the tree's last paint.
    static const inkrig::DrawingInterface& PaintTree(UI_Node& root);
    // Null when the tree was never painted.
    static const inkrig::DrawingInterface* GetLastPaint(const UI_Node& root);
    // Paints every shown top-level window with a dirty node in its tree; answers how many.
    static int PaintDirty();
    static int GetPaintCount();

    static void ForgetNode(const UI_Node* node);
    static void Reset();
};

} // namespace moxui::ui
