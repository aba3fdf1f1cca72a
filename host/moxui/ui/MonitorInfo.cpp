// MonitorInfo.cpp: monitor lists from the operating system.
#include "moxui/ui/MonitorInfo.h"

#include "win32/Monitors.h"

#include <algorithm>

namespace moxui::ui {

bool MonitorInfo::GetMonitorRect(int index, RectT<int>& rect) const {
    if (index < 0 || index >= GetMonitorCount()) return false;
    rect = mRects[static_cast<size_t>(index)];
    return true;
}

RectT<int> MonitorInfo::GetMonitorRectFromRect(const RectT<int>& rect) const {
    if (mRects.empty()) return {};
    const RectT<int>* best = &mRects.front();
    long long bestArea = 0;
    for (const auto& m : mRects) {
        const long long w =
            std::min<long long>(rect.x + rect.width, m.x + m.width) - std::max(rect.x, m.x);
        const long long h =
            std::min<long long>(rect.y + rect.height, m.y + m.height) - std::max(rect.y, m.y);
        // A rectangle of no size still belongs to the monitor that holds its corner.
        const long long area = (w < 0 || h < 0) ? -1 : std::max(w, 1LL) * std::max(h, 1LL);
        if (area > bestArea) {
            bestArea = area;
            best = &m;
        }
    }
    return *best;
}

OS_MonitorInfo::OS_MonitorInfo(bool workAreas) {
    for (const auto& m : win32sim::MonitorList()) {
        const RECT& r = workAreas ? m.work : m.monitor;
        mRects.push_back({r.left, r.top, r.right - r.left, r.bottom - r.top});
    }
}

} // namespace moxui::ui
