// UI_Slider.h: the host slider: a value of T between the two ends of its extent, moved by the
// user in line and page steps or by dragging the thumb.
#pragma once

#include "moxui/controls/UI_ControlView.h"

#include <algorithm>
#include <utility>

namespace moxui::controls {

// The value is kept within the extent (either end may be the larger). Values set by code call no
// change functions; a drag calls the interactive ones for each move that changes the value, and
// its end the final ones.
template <typename T> class UI_SliderT : public UI_InteractiveControlView {
public:
    void SetExtent(std::pair<T, T> extent) {
        mExtent = extent;
        mValue = clamped(mValue);
    }
    std::pair<T, T> GetExtent() const { return mExtent; }
    void SetLineSize(T size) { mLineSize = size; }
    T GetLineSize() const { return mLineSize; }
    void SetPageSize(T size) { mPageSize = size; }
    T GetPageSize() const { return mPageSize; }

    // The user drags the thumb to the value.
    void DragTo(T value) {
        const T old = mValue;
        mValue = clamped(value);
        if (mValue != old) FireChangedInteractively();
    }
    // The user lets the thumb go.
    void EndDrag() { FireChanged(); }

protected:
    T clamped(T value) const {
        const T low = std::min(mExtent.first, mExtent.second);
        const T high = std::max(mExtent.first, mExtent.second);
        return std::clamp(value, low, high);
    }

    T mValue = 0;

private:
    std::pair<T, T> mExtent{0, 0};
    T mLineSize = 1;
    T mPageSize = 10;
};

// Direction 2 is horizontal; the flag is not used.
class UI_Slider : public UI_SliderT<double> {
public:
    UI_Slider(int direction, bool) : mDirection(direction) {}
    int GetDirection() const { return mDirection; }
    void SetValue(double value) { mValue = clamped(value); }
    double GetValue() const { return mValue; }

private:
    int mDirection;
};

} // namespace moxui::controls
