// UI_ScrollBar.h: the host scroll bar: a slider of floats with an arrow at each end, whose value
// is the start of a range.
#pragma once

#include "moxui/controls/UI_Slider.h"

#include <algorithm>
#include <utility>

namespace moxui::controls {

// Style 4 is vertical (the first end at the top), every other style horizontal. Each arrow is a
// square of the bar's thickness at its end: a primary press on the first arrow moves a line
// back, on the second a line forward; the track between them pages as the slider's does.
class UI_ScrollBar : public UI_SliderT<float> {
public:
    explicit UI_ScrollBar(unsigned style) : mStyle(style) {}
    unsigned GetStyle() const { return mStyle; }

    // The start is kept within the extent; the range keeps its length when the user moves it.
    void SetValue(std::pair<float, float> range) {
        mValue = clamped(range.first);
        mLength = std::max(0.0f, range.second - range.first);
    }
    std::pair<float, float> GetValueRange() const { return {mValue, mValue + mLength}; }

protected:
    bool IsHorizontal() const override { return mStyle != kVertical; }
    float StepForPress(float position, float length, float thickness) const override {
        const float arrow = std::min(thickness, length / 2);
        if (position < arrow) return -GetLineSize();
        if (position >= length - arrow) return GetLineSize();
        return TrackStep(position - arrow, length - 2 * arrow, thickness);
    }

private:
    static constexpr unsigned kVertical = 4;
    unsigned mStyle;
    float mLength = 0;
};

} // namespace moxui::controls
