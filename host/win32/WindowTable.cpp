// WindowTable.cpp: the simulated window handles (records, activation, insets, message queues).
#include "win32/WindowTable.h"

#include <algorithm>
#include <deque>
#include <map>

namespace {

struct WindowWorld {
    std::uintptr_t nextHandle = 0x1000;
    std::map<HWND, win32sim::WindowRecord> windows;
    std::map<HWND, std::deque<MSG>> queues;
    HWND active = nullptr;
};

WindowWorld* gWorld = nullptr;

WindowWorld& world() {
    if (!gWorld) gWorld = new WindowWorld;
    return *gWorld;
}

win32sim::WindowRecord* findRecord(HWND window) {
    auto it = world().windows.find(window);
    return it == world().windows.end() ? nullptr : &it->second;
}

} // namespace

// ---- Window queries ----

HWND GetWindow(HWND window, UINT command) {
    const auto* record = findRecord(window);
    if (!record || command != GW_OWNER) return nullptr;
    return record->owner;
}

BOOL EnableWindow(HWND window, BOOL enable) {
    auto* record = findRecord(window);
    if (!record) return FALSE;
    const bool wasDisabled = !record->enabled;
    record->enabled = enable != FALSE;
    return wasDisabled ? TRUE : FALSE;
}

BOOL IsWindowEnabled(HWND window) {
    const auto* record = findRecord(window);
    return record && record->enabled ? TRUE : FALSE;
}

LONG GetWindowLongW(HWND window, int index) {
    const auto* record = findRecord(window);
    if (!record) return 0;
    if (index == GWL_STYLE) return static_cast<LONG>(record->style);
    if (index == GWL_EXSTYLE) return static_cast<LONG>(record->exStyle);
    return 0;
}

LONG SetWindowLongW(HWND window, int index, LONG value) {
    auto* record = findRecord(window);
    if (!record) return 0;
    DWORD* word = index == GWL_STYLE     ? &record->style
                  : index == GWL_EXSTYLE ? &record->exStyle
                                         : nullptr;
    if (!word) return 0;
    const LONG previous = static_cast<LONG>(*word);
    *word = static_cast<DWORD>(value);
    return previous;
}

BOOL SetLayeredWindowAttributes(HWND window, COLORREF, BYTE alpha, DWORD flags) {
    auto* record = findRecord(window);
    // As on Windows, only a layered window takes layered attributes.
    if (!record || !(record->exStyle & WS_EX_LAYERED)) return FALSE;
    record->layeredAlpha = alpha;
    record->layeredFlags = flags;
    return TRUE;
}

HWND GetActiveWindow() {
    return world().active;
}

HWND GetForegroundWindow() {
    return world().active;
}

// ---- Frame insets ----

// The frame: 4 on each side for a sizing border, 3 for a thin or dialog border; a caption adds
// 20 at the top (16 for a tool window). Borderless popups have no frame.
BOOL AdjustWindowRectEx(RECT* rect, DWORD style, BOOL, DWORD exStyle) {
    if (!rect) return FALSE;
    LONG frame = 0;
    if (style & WS_THICKFRAME)
        frame = 4;
    else if (style & (WS_BORDER | WS_DLGFRAME))
        frame = 3;
    LONG caption = 0;
    if ((style & WS_CAPTION) == WS_CAPTION) caption = (exStyle & WS_EX_TOOLWINDOW) ? 16 : 20;
    rect->left -= frame;
    rect->right += frame;
    rect->top -= frame + caption;
    rect->bottom += frame;
    return TRUE;
}

// ---- Message queue ----

BOOL PeekMessageW(MSG* message, HWND window, UINT first, UINT last, UINT remove) {
    auto it = world().queues.find(window);
    if (it == world().queues.end()) return FALSE;
    auto& queue = it->second;
    const bool anyMessage = first == 0 && last == 0;
    auto found = std::find_if(queue.begin(), queue.end(), [&](const MSG& m) {
        return anyMessage || (m.message >= first && m.message <= last);
    });
    if (found == queue.end()) return FALSE;
    if (message) *message = *found;
    if (remove & PM_REMOVE) queue.erase(found);
    return TRUE;
}

namespace win32sim {

HWND CreateWindowHandle(HWND owner, DWORD style, DWORD exStyle) {
    HWND window = reinterpret_cast<HWND>(world().nextHandle);
    world().nextHandle += 0x10;
    WindowRecord record;
    record.owner = owner;
    record.style = style;
    record.exStyle = exStyle;
    world().windows[window] = record;
    return window;
}

void DestroyWindowHandle(HWND window) {
    world().windows.erase(window);
    world().queues.erase(window);
    if (world().active == window) world().active = nullptr;
}

const WindowRecord* FindWindowRecord(HWND window) {
    return findRecord(window);
}

void SetActiveWindow(HWND window) {
    world().active = window;
}

void PostWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    MSG m;
    m.hwnd = window;
    m.message = message;
    m.wParam = wParam;
    m.lParam = lParam;
    world().queues[window].push_back(m);
}

int PendingMessageCount(HWND window) {
    auto it = world().queues.find(window);
    return it == world().queues.end() ? 0 : static_cast<int>(it->second.size());
}

void ResetWindows() {
    delete gWorld;
    gWorld = nullptr;
}

} // namespace win32sim
