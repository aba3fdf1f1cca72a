// OS_Window.h: a top-level window: a platform window handle with style words, a client
// rectangle on the screen inside a frame, title, activation, minimizing and message handling.
#pragma once

#include "moxui/ui/OS_Event.h"
#include "moxui/ui/UI_Container.h"

#include "win32/WinTypes.h"

#include <vector>

namespace inkrig {
class SupplierInterface;
}

namespace moxui::ui {

// The window's local rectangle is its client area, with x and y its origin on the screen; the
// structure rectangle adds the frame insets that AdjustWindowRectEx gives for its style words.
// Every change of the client origin sends WM_MOVE, every change of its size WM_SIZE, to
// UI_HandleOSEvent before the setter returns.
class OS_Window : public UI_Container {
public:
    OS_Window();
    ~OS_Window() override;

    // Once per process, before the first window; a second call changes nothing.
    static void UI_Initialize(HINSTANCE instance);
    static bool IsInitialized();
    static HINSTANCE GetInstance();
    // Forgets UI_Initialize (for the world reset); live windows are kept.
    static void ResetSetUp();

    // Makes the platform window. The rectangle is left, top, right, bottom, of the frame; a left
    // of INT_MIN (no position and size yet) gives an empty client area at (0, 0). No move or
    // size message is sent for it.
    void UI_CreateWindow(const char16_t* title, HWND owner, const RECT& rect, std::uint32_t style,
                         std::uint32_t exStyle);
    // Null before the window was created; the argument is not used.
    HWND GetPlatformWindow(bool = false) const { return mHandle; }
    // The live window of a handle, or null.
    static OS_Window* FromPlatformWindow(HWND handle);
    // Every live window, in the order they were made.
    static std::vector<OS_Window*> GetWindows();

    // WM_CHAR goes to the focused node's UI_HandleCharacter (the window's own when nothing has
    // the focus); every message is counted by number.
    virtual void UI_HandleOSEvent(const OS_Event& event);
    int GetMessageCount(UINT message) const;
    // Called when no function consumed a key; true when the window consumed it. Base: false.
    virtual bool UI_HandleUnhandledKey(const KeyboardEvent& event);
    virtual inkrig::SupplierInterface* UI_GetDrawSupplier() { return nullptr; }
    virtual bool UI_SupportsInkrig() const { return false; }

    RectT<int> UI_GetGlobalStructureRect() const;
    void UI_SetGlobalStructureRect(const RectT<int>& rect);
    void UI_SetLocalRectF(const RectT<float>& rect) override;

    // Activation: the window becomes the active and foreground window; the window that was active
    // gets UI_ActivationChanged(kDeactivated), this one UI_ActivationChanged(kActivated).
    void UI_Activate();
    // Gives up the activation, if the window has it.
    void UI_UpdateKeyboardFocusStateDueToLoss();
    bool IsActive() const;
    bool UI_IsMinimized() const { return mMinimized; }
    void UI_Minimize(bool minimized) { mMinimized = minimized; }
    void UI_SetTitle(const moxcore::utility::WString& title) { mTitle = title; }
    moxcore::utility::WString UI_GetTitle() const { return mTitle; }
    // Hiding the active window deactivates it and activates its owner, when that is shown.
    void UI_Show(bool shown) override;

protected:
    // For windows that make their handle themselves (dialogs).
    void createHandle(HWND owner, std::uint32_t style, std::uint32_t exStyle);

private:
    RECT frameInsets() const;

    HWND mHandle = nullptr;
    moxcore::utility::WString mTitle;
    bool mMinimized = false;
    std::vector<std::pair<UINT, int>> mMessageCounts;
};

} // namespace moxui::ui
