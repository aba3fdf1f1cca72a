// OS_Window.cpp: window handles, client and structure rectangles, activation and messages.
#include "moxui/ui/OS_Window.h"

#include "moxui/ui/FocusManager.h"

#include "win32/WindowTable.h"

#include <algorithm>
#include <climits>

namespace moxui::ui {

namespace {

struct WindowWorld {
    bool initialized = false;
    HINSTANCE instance = nullptr;
    std::vector<OS_Window*> windows;
};

WindowWorld* gWorld = nullptr;

WindowWorld& world() {
    if (!gWorld) gWorld = new WindowWorld;
    return *gWorld;
}

} // namespace

OS_Window::OS_Window() {
    world().windows.push_back(this);
}

OS_Window::~OS_Window() {
    auto& windows = world().windows;
    windows.erase(std::remove(windows.begin(), windows.end(), this), windows.end());
    if (mHandle) win32sim::DestroyWindowHandle(mHandle);
}

// ---- Set-up ----

void OS_Window::UI_Initialize(HINSTANCE instance) {
    if (world().initialized) return;
    world().initialized = true;
    world().instance = instance;
}

bool OS_Window::IsInitialized() {
    return world().initialized;
}

HINSTANCE OS_Window::GetInstance() {
    return world().instance;
}

void OS_Window::ResetSetUp() {
    world().initialized = false;
    world().instance = nullptr;
}

void OS_Window::UI_CreateWindow(const char16_t* title, HWND owner, const RECT& rect,
                                std::uint32_t style, std::uint32_t exStyle) {
    createHandle(owner, style, exStyle);
    mTitle = title ? title : u"";
    if (rect.left == INT_MIN) return;
    const RECT insets = frameInsets();
    // Creation places the window without move or size messages.
    UI_Node::UI_SetLocalRectF(
        {static_cast<float>(rect.left + insets.left), static_cast<float>(rect.top + insets.top),
         static_cast<float>(rect.right - rect.left - insets.left - insets.right),
         static_cast<float>(rect.bottom - rect.top - insets.top - insets.bottom)});
}

void OS_Window::createHandle(HWND owner, std::uint32_t style, std::uint32_t exStyle) {
    if (mHandle) win32sim::DestroyWindowHandle(mHandle);
    mHandle = win32sim::CreateWindowHandle(owner, style, exStyle);
}

OS_Window* OS_Window::FromPlatformWindow(HWND handle) {
    if (!handle) return nullptr;
    for (OS_Window* window : world().windows)
        if (window->mHandle == handle) return window;
    return nullptr;
}

std::vector<OS_Window*> OS_Window::GetWindows() {
    return world().windows;
}

// ---- Messages ----

void OS_Window::UI_HandleOSEvent(const OS_Event& event) {
    auto it = std::find_if(mMessageCounts.begin(), mMessageCounts.end(),
                           [&](const auto& entry) { return entry.first == event.GetMsg(); });
    if (it == mMessageCounts.end())
        mMessageCounts.emplace_back(event.GetMsg(), 1);
    else
        ++it->second;
    if (event.GetMsg() != WM_CHAR) return;
    UI_NodeP keep(this);
    UI_Node* focused = FocusManager::GetFocus(*this);
    UI_NodeP target(focused ? focused : this);
    target->UI_HandleCharacter(static_cast<char16_t>(event.GetWParam()));
}

int OS_Window::GetMessageCount(UINT message) const {
    for (const auto& entry : mMessageCounts)
        if (entry.first == message) return entry.second;
    return 0;
}

bool OS_Window::UI_HandleUnhandledKey(const KeyboardEvent&) {
    return false;
}

// ---- Geometry ----

RECT OS_Window::frameInsets() const {
    if (!mHandle) return RECT{};
    RECT r{};
    AdjustWindowRectEx(&r, static_cast<DWORD>(GetWindowLongW(mHandle, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongW(mHandle, GWL_EXSTYLE)));
    return RECT{-r.left, -r.top, r.right, r.bottom};
}

RectT<int> OS_Window::UI_GetGlobalStructureRect() const {
    const RectT<int> client = UI_GetLocalRect(false);
    const RECT insets = frameInsets();
    return {client.x - insets.left, client.y - insets.top,
            client.width + insets.left + insets.right, client.height + insets.top + insets.bottom};
}

void OS_Window::UI_SetGlobalStructureRect(const RectT<int>& rect) {
    const RECT insets = frameInsets();
    UI_SetLocalRect({rect.x + insets.left, rect.y + insets.top,
                     rect.width - insets.left - insets.right,
                     rect.height - insets.top - insets.bottom});
}

void OS_Window::UI_SetLocalRectF(const RectT<float>& rect) {
    const RectT<float> old = UI_GetLocalRectF(false);
    UI_Container::UI_SetLocalRectF(rect);
    UI_NodeP keep(this);
    if (old.x != rect.x || old.y != rect.y) UI_HandleOSEvent(OS_Event(WM_MOVE));
    if (old.width != rect.width || old.height != rect.height) UI_HandleOSEvent(OS_Event(WM_SIZE));
}

// ---- Activation and visibility ----

void OS_Window::UI_Activate() {
    if (!mHandle || IsActive()) return;
    UI_NodeP keep(this);
    UI_NodeP previous(FromPlatformWindow(GetActiveWindow()));
    win32sim::SetActiveWindow(mHandle);
    if (previous) previous->UI_ActivationChanged(kDeactivated);
    UI_ActivationChanged(kActivated);
}

void OS_Window::UI_UpdateKeyboardFocusStateDueToLoss() {
    if (!IsActive()) return;
    UI_NodeP keep(this);
    win32sim::SetActiveWindow(nullptr);
    UI_ActivationChanged(kDeactivated);
}

bool OS_Window::IsActive() const {
    return mHandle && GetActiveWindow() == mHandle;
}

void OS_Window::UI_Show(bool shown) {
    UI_Container::UI_Show(shown);
    if (shown || !IsActive()) return;
    UI_NodeP keep(this);
    UI_UpdateKeyboardFocusStateDueToLoss();
    // As on Windows, the owner of a window that goes away becomes the active window.
    OS_Window* owner = FromPlatformWindow(GetWindow(mHandle, GW_OWNER));
    if (owner && owner->UI_IsShown()) owner->UI_Activate();
}

} // namespace moxui::ui
