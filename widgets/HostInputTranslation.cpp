// HostInputTranslation.cpp: key codes, characters, actions, buttons and positions mapped from the
// host's numbers to the toolkit's.
#include "widgets/HostInputTranslation.h"

#include "core/HostKeyState.h"
#include "model/ElementBase.h"
#include "model/UIWidget.h"
#include "win32/Keyboard.h"

#include <cstdlib>

namespace Trelis {

namespace {

// Turns host events into toolkit values, filling in from the system's live key state what the
// event is not asked for, so events should be translated as they arrive. Key events map one to
// one. Mouse events also depend on two values the caller keeps for each widget, pointerInside and
// lastMouseAction, which turn moves into overs and releases into clicks.
bool isHeld(int virtualKey) {
    // The high bit tells that the key is down; the low bit is the toggle state and must not count.
    return (GetKeyState(virtualKey) & 0x8000) != 0;
}

// A half added, then truncated toward zero: 10.5 gives 11, -0.7 gives 0.
int toCoordinate(float value) {
    return static_cast<int>(value + 0.5f);
}

} // namespace

KeyState translateKeyboardEvent(const moxui::ui::KeyboardEvent& event) {
    // Arrow keys come negated; the absolute value is the virtual key.
    const auto code = static_cast<VirtKeyCode>(std::abs(event.GetOSCode()));
    // The character is read only for a printable key, so other keys carry 0.
    const unsigned short character = event.GetCode().IsPrintable() ? event.GetCharacter(0) : 0;
    KeyState::EventID type = KeyState::kNoEvent;
    if (event.GetAction() == moxui::ui::KeyboardEvent::kActionKeyDown) type = KeyState::kKeyDown;
    if (event.GetAction() == moxui::ui::KeyboardEvent::kActionKeyUp) type = KeyState::kKeyUp;
    return KeyState(code, character, currentKeyModifierState(), currentKeyModeState(), type,
                    KeyState::kLocationStandard);
}

MouseButtonsState currentMouseButtonsState() {
    const bool swapped = GetSystemMetrics(SM_SWAPBUTTON) != 0;
    unsigned bits = 0;
    // With the buttons swapped, the left one sets the secondary bit and the right one the primary
    // bit. Bits are combined, so several held buttons show together.
    if (isHeld(VK_LBUTTON))
        bits |= swapped ? MouseButtonsState::kSecondary : MouseButtonsState::kPrimary;
    if (isHeld(VK_RBUTTON))
        bits |= swapped ? MouseButtonsState::kPrimary : MouseButtonsState::kSecondary;
    if (isHeld(VK_MBUTTON)) bits |= MouseButtonsState::kMiddle;
    if (isHeld(VK_XBUTTON1)) bits |= MouseButtonsState::kXButton1;
    if (isHeld(VK_XBUTTON2)) bits |= MouseButtonsState::kXButton2;
    return MouseButtonsState(bits);
}

int mouseButtonIndex(const moxui::ui::MouseEvent& event) {
    switch (event.GetButton()) {
    case moxui::ui::MouseEvent::kButtonPrimary: return MouseState::kPrimary;
    case moxui::ui::MouseEvent::kButtonMiddle: return MouseState::kMiddle;
    case moxui::ui::MouseEvent::kButtonSecondary: return MouseState::kSecondary;
    default: return MouseState::kNoButton;
    }
}

int mouseActionCode(const moxui::ui::PointerEvent& event) {
    switch (event.GetAction()) {
    case moxui::ui::PointerEvent::kActionDown: return MouseState::kMouseDown;
    case moxui::ui::PointerEvent::kActionUp: return MouseState::kMouseUp;
    case moxui::ui::PointerEvent::kActionMove: return MouseState::kMouseMove;
    case moxui::ui::PointerEvent::kActionOut: return MouseState::kMouseOut;
    default: return MouseState::kNoEvent; // the wheel is no mouse event of the toolkit's
    }
}

int translateMouseEvent(const moxui::ui::MouseEvent& event,
                        MouseState (&states)[kMaxTranslatedMouseStates], UIWidget& widget,
                        moxui::ui::UI_Node& node, bool& pointerInside, int& lastMouseAction) {
    int type = mouseActionCode(event);
    const int button = mouseButtonIndex(event);
    moxui::ui::PointT<float> position = event.GetPosition();
    const int detail = event.GetClickCount();

    // This comes before any state is built, so the first move inside is reported as an over in
    // place of the move, not in addition to it.
    if (type == MouseState::kMouseMove && !pointerInside) {
        type = MouseState::kMouseOver;
        pointerInside = true;
    }
    // The host gives the position of an out event in its root's coordinates.
    moxui::ui::UI_Node* root = node.UI_GetRootNode();
    if (type == MouseState::kMouseOut && root) {
        const moxui::ui::PointT<float> origin = node.UI_LocalToGlobalF({0, 0});
        const moxui::ui::PointT<float> rootOrigin = root->UI_LocalToGlobalF({0, 0});
        // Takes off the node's offset within the root. With the root at (100, 50) and the node at
        // (110, 60) on the screen, an out at (15, 15) becomes (5, 5) in the node.
        position.x -= origin.x - rootOrigin.x;
        position.y -= origin.y - rootOrigin.y;
    }
    // Must follow the correction above, since it expects node coordinates: (5, 5) in that example
    // gives (115, 65), where the uncorrected position would give (125, 75).
    const moxui::ui::PointT<float> screen = node.UI_LocalToGlobalF(position);
    const int screenX = toCoordinate(screen.x);
    const int screenY = toCoordinate(screen.y);
    const int clientX = toCoordinate(position.x);
    const int clientY = toCoordinate(position.y);

    int count = 0;
    ElementBase& element = widget.getElement();
    // The click is written ahead of the mouse up, so a caller going through the array in order
    // handles it first. Both carry the same button, positions and click count.
    if (type == MouseState::kMouseUp && lastMouseAction == MouseState::kMouseDown) {
        states[count] =
            MouseState(MouseState::kClick, button, screenX, screenY, clientX, clientY, detail);
        states[count++].setTarget(&element);
    }
    // Written for each event, also for an action without a toolkit counterpart, which then has the
    // type kNoEvent.
    states[count] = MouseState(type, button, screenX, screenY, clientX, clientY, detail);
    states[count++].setTarget(&element);

    // After an out, the next move counts as an over again.
    if (type == MouseState::kMouseOut) pointerInside = false;
    // Plain moves are not remembered, so press, move, release still makes a click. An out or over
    // in between is remembered, so press, leave, return, release makes none.
    if (type != MouseState::kMouseMove) lastMouseAction = type;
    return count;
}

} // namespace Trelis
