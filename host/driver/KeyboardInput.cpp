// KeyboardInput.cpp: key events, the character message and the simulated key state.
#include "driver/KeyboardInput.h"

#include "driver/WindowActions.h"

#include "moxui/ui/FocusManager.h"
#include "moxui/ui/InputRouter.h"

#include "win32/Keyboard.h"
#include "win32/WindowTable.h"

namespace driver {

namespace {

using moxui::ui::KeyboardEvent;
using moxui::ui::OS_Event;
using moxui::ui::OS_Window;
using moxui::ui::UI_NodeP;

OS_Window& targetWindow() {
    OS_Window* window = ActiveWindow();
    if (!window)
        throw DriverError("no active window receives the key; show or activate a window first");
    return *window;
}

void holdModifiers(unsigned modifiers, bool held) {
    if (modifiers & KeyboardEvent::kModShift) win32sim::SetKeyPressed(VK_SHIFT, held);
    if (modifiers & KeyboardEvent::kModControl) win32sim::SetKeyPressed(VK_CONTROL, held);
    if (modifiers & KeyboardEvent::kModWindows) win32sim::SetKeyPressed(VK_LWIN, held);
    if (modifiers & KeyboardEvent::kModMnemonic) win32sim::SetKeyPressed(VK_MENU, held);
}

// The window whose queue gets the character: the nearest at or above the focused node.
HWND characterWindow(OS_Window& window) {
    moxui::ui::UI_Node* node = moxui::ui::FocusManager::GetFocus(window);
    for (; node; node = node->UI_GetParentNode())
        if (auto* inner = dynamic_cast<OS_Window*>(node); inner && inner->GetPlatformWindow())
            return inner->GetPlatformWindow();
    return window.GetPlatformWindow();
}

KeyboardEvent makeEvent(int action, const KeyInfo& info, unsigned modifiers) {
    const bool alt = modifiers & KeyboardEvent::kModMnemonic;
    const UINT message = action == KeyboardEvent::kActionKeyDown
                             ? (alt ? WM_SYSKEYDOWN : WM_KEYDOWN)
                             : (alt ? WM_SYSKEYUP : WM_KEYUP);
    return KeyboardEvent(action, info.osCode, info.code, info.character, modifiers,
                         OS_Event(message, static_cast<WPARAM>(info.virtualKey)));
}

bool sendKeyDown(const KeyInfo& info, unsigned modifiers) {
    OS_Window& window = targetWindow();
    UI_NodeP keep(&window);
    holdModifiers(modifiers, true);
    win32sim::SetKeyPressed(info.virtualKey, true);
    const bool typesCharacter =
        info.character && !(modifiers & (KeyboardEvent::kModControl | KeyboardEvent::kModMnemonic));
    const HWND queue = characterWindow(window);
    if (typesCharacter) win32sim::PostWindowMessage(queue, WM_CHAR, info.character, 0);
    const bool handled = moxui::ui::InputRouter::RouteKeyboardEvent(
        window, makeEvent(KeyboardEvent::kActionKeyDown, info, modifiers));
    MSG pending;
    if (!typesCharacter || !PeekMessageW(&pending, queue, WM_CHAR, WM_CHAR, PM_REMOVE))
        return handled;
    // As a message loop would, the character goes to the window whose queue it waited in.
    UI_NodeP receiver(OS_Window::FromPlatformWindow(queue));
    if (!receiver) receiver = &window;
    static_cast<OS_Window&>(*receiver).UI_HandleOSEvent(
        OS_Event(WM_CHAR, pending.wParam, pending.lParam));
    return handled;
}

bool sendKeyUp(const KeyInfo& info, unsigned modifiers) {
    // The key down may have closed the window: the release then reaches no window.
    UI_NodeP window(ActiveWindow());
    const bool handled = window && moxui::ui::InputRouter::RouteKeyboardEvent(
                                       static_cast<OS_Window&>(*window),
                                       makeEvent(KeyboardEvent::kActionKeyUp, info, modifiers));
    win32sim::SetKeyPressed(info.virtualKey, false);
    holdModifiers(modifiers, false);
    return handled;
}

} // namespace

bool KeyDown(int key, unsigned modifiers) {
    return sendKeyDown(DescribeKey(key, modifiers), modifiers);
}

bool KeyUp(int key, unsigned modifiers) {
    return sendKeyUp(DescribeKey(key, modifiers), modifiers);
}

bool PressKey(int key, unsigned modifiers) {
    const bool handled = KeyDown(key, modifiers);
    KeyUp(key, modifiers);
    return handled;
}

void TypeText(const std::u16string& text) {
    for (char16_t c : text) {
        unsigned modifiers = 0;
        const KeyInfo info = KeyForCharacter(c, modifiers);
        sendKeyDown(info, modifiers);
        sendKeyUp(info, modifiers);
    }
}

void HoldKey(int virtualKey, bool held) {
    win32sim::SetKeyPressed(virtualKey, held);
}

void SetLockKey(int virtualKey, bool on) {
    win32sim::SetKeyToggled(virtualKey, on);
}

} // namespace driver
