// HostInputTranslation.h: host keyboard and pointer events and the live key and button state of
// the system, turned into the toolkit's key and mouse values.
#pragma once

#include "events/MouseState.h"
#include "model/KeyState.h"
#include "moxui/ui/KeyboardEvent.h"
#include "moxui/ui/MouseEvent.h"
#include "moxui/ui/UI_Node.h"

namespace Trelis {

class UIWidget;

// The key, its character when printable, down (0), up (1) or neither (-1), with the modifiers and
// lock modes held now.
KeyState translateKeyboardEvent(const moxui::ui::KeyboardEvent& event);

// Primary and secondary follow the user's button swap: bit 1 is always the primary button.
MouseButtonsState currentMouseButtonsState();

// Host button 1, 2, 4 to primary (0), middle (1), secondary (2); anything else -1.
int mouseButtonIndex(const moxui::ui::MouseEvent& event);
// Host down, up, move and out to mousedown, mouseup, mousemove and mouseout; others to no event.
int mouseActionCode(const moxui::ui::PointerEvent& event);

// Room for this many states is what translateMouseEvent may fill.
constexpr int kMaxTranslatedMouseStates = 3;

// Fills states with the event targeted at the widget's element: a "click" first when a release
// follows a press on the same widget, then the event itself (a first move becomes "mouseover").
// pointerInside and lastMouseAction are the widget's tracking memory, read and updated. Answers
// the number of states written, 1 or 2.
int translateMouseEvent(const moxui::ui::MouseEvent& event,
                        MouseState (&states)[kMaxTranslatedMouseStates], UIWidget& widget,
                        moxui::ui::UI_Node& node, bool& pointerInside, int& lastMouseAction);

} // namespace Trelis
