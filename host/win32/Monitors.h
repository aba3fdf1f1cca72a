// Monitors.h: the monitor list (by default one 1920 x 1080 monitor with a 1920 x 1040 work area).
#pragma once

#include "win32/WinTypes.h"

#include <vector>

struct MONITORINFO {
    DWORD cbSize = 0;
    RECT rcMonitor;
    RECT rcWork;
    DWORD dwFlags = 0;
};
static_assert(sizeof(MONITORINFO) == 40, "callers pass the structure size 40");

using MONITORENUMPROC = BOOL (*)(HMONITOR monitor, HDC dc, RECT* monitorRect, LPARAM data);

// Calls the callback for every monitor in list order until it answers FALSE. The device context
// and clip rectangle must be null: the whole desktop is the only case served.
BOOL EnumDisplayMonitors(HDC dc, const RECT* clip, MONITORENUMPROC callback, LPARAM data);
// Fails unless cbSize is 40.
BOOL GetMonitorInfoW(HMONITOR monitor, MONITORINFO* info);

namespace win32sim {

struct Monitor {
    RECT monitor;
    RECT work;
    bool primary = false;
};

// Replaces the list; the order is the system's enumeration order. An empty list restores the
// default monitor.
void SetMonitors(const std::vector<Monitor>& monitors);
const std::vector<Monitor>& MonitorList();
// The monitor flagged primary, else the first.
const Monitor& PrimaryMonitor();
void ResetMonitors();

} // namespace win32sim
