// Monitors.cpp: the simulated monitor list and its enumeration.
#include "win32/Monitors.h"

#include <cstddef>

namespace {

std::vector<win32sim::Monitor>* gMonitors = nullptr;

win32sim::Monitor defaultMonitor() {
    win32sim::Monitor m;
    m.monitor = RECT{0, 0, 1920, 1080};
    m.work = RECT{0, 0, 1920, 1040};
    m.primary = true;
    return m;
}

std::vector<win32sim::Monitor>& monitors() {
    if (!gMonitors) gMonitors = new std::vector<win32sim::Monitor>{defaultMonitor()};
    return *gMonitors;
}

// Monitor handles are the list index plus one, so that no monitor is null.
HMONITOR handleOf(std::size_t index) {
    return reinterpret_cast<HMONITOR>(index + 1);
}

} // namespace

BOOL EnumDisplayMonitors(HDC dc, const RECT* clip, MONITORENUMPROC callback, LPARAM data) {
    if (dc || clip || !callback) return FALSE;
    // Copy first: a callback may change the list.
    const auto list = monitors();
    for (std::size_t i = 0; i < list.size(); ++i) {
        RECT bounds = list[i].monitor;
        if (!callback(handleOf(i), nullptr, &bounds, data)) break;
    }
    return TRUE;
}

BOOL GetMonitorInfoW(HMONITOR monitor, MONITORINFO* info) {
    const auto index = reinterpret_cast<std::uintptr_t>(monitor);
    if (!info || info->cbSize != sizeof(MONITORINFO) || index == 0 || index > monitors().size())
        return FALSE;
    const auto& m = monitors()[index - 1];
    info->rcMonitor = m.monitor;
    info->rcWork = m.work;
    info->dwFlags = m.primary ? MONITORINFOF_PRIMARY : 0;
    return TRUE;
}

namespace win32sim {

void SetMonitors(const std::vector<Monitor>& list) {
    monitors() = list.empty() ? std::vector<Monitor>{defaultMonitor()} : list;
}

const std::vector<Monitor>& MonitorList() {
    return monitors();
}

const Monitor& PrimaryMonitor() {
    for (const auto& m : monitors())
        if (m.primary) return m;
    return monitors().front();
}

void ResetMonitors() {
    delete gMonitors;
    gMonitors = nullptr;
}

} // namespace win32sim
