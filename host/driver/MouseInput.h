// MouseInput.h: the simulated user's pointer: moves, presses, releases, clicks and wheel turns
// over a node, at a position in the node's coordinates.
#pragma once

#include "moxui/ui/MouseEvent.h"
#include "moxui/ui/UI_Node.h"

namespace driver {

// Puts the pointer over the node (see moxui::ui::InputRouter::MovePointer).
bool MouseMove(moxui::ui::UI_Node& node, float x, float y);
// Moves the pointer there, shows the button as held (the physical button of the configured
// primary or secondary button, so that swapped buttons hold the other key), then sends the
// press. Buttons: moxui::ui::MouseEvent::kButtonPrimary, kButtonMiddle, kButtonSecondary.
bool MouseDown(moxui::ui::UI_Node& node, float x, float y,
               int button = moxui::ui::MouseEvent::kButtonPrimary, int clickCount = 1);
// Sends the release, then shows the button as released.
bool MouseUp(moxui::ui::UI_Node& node, float x, float y,
             int button = moxui::ui::MouseEvent::kButtonPrimary, int clickCount = 1);
// Press and release; answers whether either was consumed.
bool Click(moxui::ui::UI_Node& node, float x, float y,
           int button = moxui::ui::MouseEvent::kButtonPrimary);
// Two clicks, the second with the click count 2.
bool DoubleClick(moxui::ui::UI_Node& node, float x, float y);
// A wheel turn (positive: towards the first row) over the node.
bool Wheel(moxui::ui::UI_Node& node, float x, float y, float delta,
           int axis = moxui::ui::MouseEvent::kAxisVertical);

} // namespace driver
