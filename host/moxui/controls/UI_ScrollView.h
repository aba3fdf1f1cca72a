// UI_ScrollView.h: the scrolling part of a host list: which rectangle it was last asked to show.
#pragma once

#include "moxui/ui/Geometry.h"

namespace moxui::controls {

// Nothing scrolls in a headless host: the requests are recorded.
class UI_ScrollView {
public:
    void ScrollIntoView(const ui::RectT<float>& rect, bool /*immediately*/) {
        mLastRect = rect;
        ++mScrolls;
    }
    int GetScrollCount() const { return mScrolls; }
    ui::RectT<float> GetLastScrollRect() const { return mLastRect; }

private:
    ui::RectT<float> mLastRect;
    int mScrolls = 0;
};

} // namespace moxui::controls
