// MonitorInfo.h: the monitor rectangles as the framework reports them (x, y, width, height).
#pragma once

#include "moxui/ui/Geometry.h"

#include <vector>

namespace moxui::ui {

class MonitorInfo {
public:
    virtual ~MonitorInfo() = default;
    int GetMonitorCount() const { return static_cast<int>(mRects.size()); }
    // False (rectangle unchanged) for an index outside the list.
    bool GetMonitorRect(int index, RectT<int>& rect) const;
    // The monitor that overlaps the rectangle most; the first monitor when none overlaps.
    RectT<int> GetMonitorRectFromRect(const RectT<int>& rect) const;

protected:
    std::vector<RectT<int>> mRects;
};

// The operating system's monitors in enumeration order: their whole rectangles, or their work
// areas when asked for, read once at construction.
class OS_MonitorInfo : public MonitorInfo {
public:
    explicit OS_MonitorInfo(bool workAreas = false);
};

} // namespace moxui::ui
