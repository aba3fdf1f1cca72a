// MouseEvent.h: pointer events (action and position in the node's coordinates) and mouse events
// (button, click count, wheel).
#pragma once

#include "moxui/ui/Geometry.h"

namespace moxui::ui {

class PointerEvent {
public:
    enum Action {
        kActionDown = 1,
        kActionUp = 2,
        kActionMove = 3,
        kActionWheel = 4,
        kActionOut = 5
    };

    PointerEvent(int action, PointT<float> position) : mAction(action), mPosition(position) {}
    virtual ~PointerEvent() = default;
    int GetAction() const { return mAction; }
    // In the node's coordinates; for kActionOut in the root's coordinates.
    PointT<float> GetPosition() const { return mPosition; }

private:
    int mAction;
    PointT<float> mPosition;
};

class MouseEvent : public PointerEvent {
public:
    enum Button { kButtonNone = 0, kButtonPrimary = 1, kButtonMiddle = 2, kButtonSecondary = 4 };
    enum Axis { kAxisVertical = 1, kAxisHorizontal = 2 };

    MouseEvent(int action, PointT<float> position, int button, int clickCount, float wheelDelta = 0,
               int wheelAxis = kAxisVertical)
        : PointerEvent(action, position), mButton(button), mClickCount(clickCount),
          mWheelDelta(wheelDelta), mWheelAxis(wheelAxis) {}

    int GetButton() const { return mButton; }
    int GetClickCount() const { return mClickCount; }
    // Positive turns towards the first row.
    float GetMouseWheelDelta() const { return mWheelDelta; }
    int GetMouseWheelAxis() const { return mWheelAxis; }

private:
    int mButton;
    int mClickCount;
    float mWheelDelta;
    int mWheelAxis;
};

} // namespace moxui::ui
