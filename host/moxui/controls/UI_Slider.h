// UI_Slider.h: the host slider: a value of T between the two ends of its extent, moved by the
// user in line and page steps (keys, clicks on the track) or by dragging the thumb.
#pragma once

#include "moxui/controls/UI_ControlView.h"
#include "moxui/ui/KeyboardEvent.h"
#include "moxui/ui/MouseEvent.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace moxui::controls {

// The value is kept within the extent (either end may be the larger); a step forward moves it
// towards the second end. Values set by code call no change functions; a drag calls the
// interactive ones for each move that changes the value, and its end the final ones. A key or
// a click that moves the value calls the interactive functions at once and the final ones when
// the step is done (after the key, at the button's release); one that moves nothing calls none.
// Keys on an enabled control: Left and Up a line back, Right and Down a line forward, Page Up a
// page back, Page Down a page forward. A primary press on the track moves a page towards the
// press, none on the thumb.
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
    // While set, a dragged value lands on a whole number of lines from the extent's first end.
    void SetSnapLinesOnThumbScroll(bool snap) { mSnapLines = snap; }
    bool GetSnapLinesOnThumbScroll() const { return mSnapLines; }

    // The user drags the thumb to the value.
    void DragTo(T value) {
        if (mSnapLines && mLineSize > 0)
            value = mExtent.first + std::round((value - mExtent.first) / mLineSize) * mLineSize;
        if (moveTo(value)) FireChangedInteractively();
    }
    // The user lets the thumb go.
    void EndDrag() { FireChanged(); }

    bool UI_HandleKeyboardEvent(const ui::KeyboardEvent& event) override {
        if (event.IsActionKeyUp() || UI_IsDisabled()) return false;
        T step = 0;
        switch (event.GetOSCode()) {
        case kKeyLeft:
        case kKeyUp: step = -mLineSize; break;
        case kKeyRight:
        case kKeyDown: step = mLineSize; break;
        case kKeyPageUp: step = -mPageSize; break;
        case kKeyPageDown: step = mPageSize; break;
        default: return false;
        }
        ui::UI_NodeP keep(this); // a change function may drop the last other reference
        if (stepBy(step)) {
            FireChangedInteractively();
            FireChanged();
        }
        return true;
    }

    bool UI_HandleMouseEvent(const ui::MouseEvent& event) override {
        if (event.GetButton() != ui::MouseEvent::kButtonPrimary || UI_IsDisabled()) return false;
        ui::UI_NodeP keep(this);
        if (event.GetAction() == ui::PointerEvent::kActionUp) {
            const bool moved = mPressMoved;
            mPressMoved = false;
            if (moved) FireChanged();
            return moved;
        }
        if (event.GetAction() != ui::PointerEvent::kActionDown) return false;
        const ui::RectT<float> rect = UI_GetLocalRectF();
        const ui::PointT<float> at = event.GetPosition();
        const bool horizontal = IsHorizontal();
        mPressMoved =
            stepBy(StepForPress(horizontal ? at.x : at.y, horizontal ? rect.width : rect.height,
                                horizontal ? rect.height : rect.width));
        if (mPressMoved) FireChangedInteractively();
        return true;
    }

protected:
    // The Windows virtual keys; the arrows come negated.
    static constexpr short kKeyLeft = -37, kKeyUp = -38, kKeyRight = -39, kKeyDown = -40;
    static constexpr short kKeyPageUp = 33, kKeyPageDown = 34;

    virtual bool IsHorizontal() const = 0;
    // The step a primary press makes at the position along a control of that length and
    // thickness (across); 0 for none.
    virtual T StepForPress(float position, float length, float thickness) const {
        return TrackStep(position, length, thickness);
    }
    // A page towards the position on a track of that length, none on the thumb: a square of the
    // control's thickness centred where the value stands.
    T TrackStep(float position, float length, float thickness) const {
        if (!(length > 0) || mExtent.first == mExtent.second) return 0;
        const double centre =
            length * static_cast<double>(mValue - mExtent.first) / (mExtent.second - mExtent.first);
        if (position > centre + thickness / 2) return mPageSize;
        if (position < centre - thickness / 2) return -mPageSize;
        return 0;
    }
    T clamped(T value) const {
        const T low = std::min(mExtent.first, mExtent.second);
        const T high = std::max(mExtent.first, mExtent.second);
        return std::clamp(value, low, high);
    }

    T mValue = 0;

private:
    // Moves the value to the clamped target; answers whether it changed.
    bool moveTo(T value) {
        const T old = mValue;
        mValue = clamped(value);
        return mValue != old;
    }
    // A step forward goes towards the second end.
    bool stepBy(T step) {
        if (step == 0) return false;
        return moveTo(mValue + (mExtent.second < mExtent.first ? -step : step));
    }

    std::pair<T, T> mExtent{0, 0};
    T mLineSize = 1;
    T mPageSize = 10;
    bool mSnapLines = false;
    bool mPressMoved = false;
};

// Direction 2 is horizontal, every other vertical (the first end at the top); the flag is not
// used.
class UI_Slider : public UI_SliderT<double> {
public:
    UI_Slider(int direction, bool) : mDirection(direction) {}
    int GetDirection() const { return mDirection; }
    void SetValue(double value) { mValue = clamped(value); }
    double GetValue() const { return mValue; }

protected:
    bool IsHorizontal() const override { return mDirection == kHorizontal; }

private:
    static constexpr int kHorizontal = 2;
    int mDirection;
};

} // namespace moxui::controls
