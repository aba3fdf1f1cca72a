// WindowTable.h: window handles with owners, enabling, style words, layered opacity, activation,
// frame insets and the per-window message queue.
#pragma once

#include "win32/WinTypes.h"

HWND GetWindow(HWND window, UINT command);
// Answers nonzero when the window was disabled before the call.
BOOL EnableWindow(HWND window, BOOL enable);
BOOL IsWindowEnabled(HWND window);
LONG GetWindowLongW(HWND window, int index);
LONG SetWindowLongW(HWND window, int index, LONG value);
BOOL SetLayeredWindowAttributes(HWND window, COLORREF key, BYTE alpha, DWORD flags);
HWND GetActiveWindow();
HWND GetForegroundWindow();
BOOL AdjustWindowRectEx(RECT* rect, DWORD style, BOOL menu, DWORD exStyle);
BOOL PeekMessageW(MSG* message, HWND window, UINT first, UINT last, UINT remove);

namespace win32sim {

// What the stand-in records about one window handle.
struct WindowRecord {
    HWND owner = nullptr;
    bool enabled = true;
    DWORD style = 0;
    DWORD exStyle = 0;
    BYTE layeredAlpha = 255;
    DWORD layeredFlags = 0;
};

HWND CreateWindowHandle(HWND owner, DWORD style, DWORD exStyle);
void DestroyWindowHandle(HWND window);
// Null for a handle that is not (or no longer) a window.
const WindowRecord* FindWindowRecord(HWND window);
// Makes the window both the active and the foreground window (null: none).
void SetActiveWindow(HWND window);
void PostWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
int PendingMessageCount(HWND window);
void ResetWindows();

} // namespace win32sim
