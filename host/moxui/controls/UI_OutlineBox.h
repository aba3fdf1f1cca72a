// UI_OutlineBox.h: the host outline box: a framed view whose frame line leaves out a clip
// rectangle (where a title sits), with the insets it draws its frame at.
#pragma once

#include "moxui/controls/UI_ControlView.h"
#include "moxui/ui/Geometry.h"

namespace moxui::controls {

// The distances of the frame from the box's edges.
class DrawOutlineBoxParameters {
public:
    float GetLeftInset() const { return mLeft; }
    float GetTopInset() const { return mTop; }
    float GetRightInset() const { return mRight; }
    float GetBottomInset() const { return mBottom; }
    void Set(float left, float top, float right, float bottom) {
        mLeft = left;
        mTop = top;
        mRight = right;
        mBottom = bottom;
    }

private:
    float mLeft = 0;
    float mTop = 0;
    float mRight = 0;
    float mBottom = 0;
};

// Records its clip rectangle and insets; the frame itself is the host's drawing of the node.
class UI_OutlineBox : public UI_ControlView {
public:
    // In the box's parent's coordinates, as the caller gives it.
    void SetClipRect(const ui::RectT<float>& rect) { mClipRect = rect; }
    const ui::RectT<float>& GetClipRect() const { return mClipRect; }
    void SetInset(float left, float top, float right, float bottom) {
        mParameters.Set(left, top, right, bottom);
    }
    const DrawOutlineBoxParameters& GetDrawOutlineBoxParameters() const { return mParameters; }

private:
    ui::RectT<float> mClipRect;
    DrawOutlineBoxParameters mParameters;
};

} // namespace moxui::controls
