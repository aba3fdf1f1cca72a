// MouseState.h: one mouse event as the host reports it (type, button, positions, click count,
// targets), and the pressed mouse buttons.
#pragma once

#include "qvcore/LiveObject.h"
#include "qvcore/String.h"
#include "qvcore/Variant.h"

namespace Trelis {

// A value owned by whoever holds it; it holds a counted reference to each target it has (a
// Variant holding a live object counts it).
class MouseState {
public:
    enum EventType : int {
        kNoEvent = 0,
        kMouseDown = 1,
        kMouseUp = 2,
        kClick = 3,
        kMouseMove = 4,
        kMouseOver = 5,
        kMouseOut = 6,
    };
    enum Button : int { kNoButton = -1, kPrimary = 0, kMiddle = 1, kSecondary = 2 };

    MouseState() = default;
    MouseState(int eventType, int button, int screenX, int screenY, int clientX, int clientY,
               int detail);
    MouseState(const MouseState&) = default;
    MouseState& operator=(const MouseState&) = default;
    virtual ~MouseState() = default;

    virtual bool isValid() const { return mEventType != kNoEvent; }
    virtual int getButton() const { return mButton; }
    virtual void setButton(int button) { mButton = button; }
    // "btn:%d screenXY:%d/%d clientXY:%d/%d target:%lX relTarget:%lX".
    virtual QvCore::String getLogInfo() const;

    // "mousedown" ... "mouseout" for the types 1 to 6, else empty.
    QvCore::String getW3CEventName() const;

    int getEventType() const { return mEventType; }
    int getScreenX() const { return mScreenX; }
    int getScreenY() const { return mScreenY; }
    int getClientX() const { return mClientX; }
    int getClientY() const { return mClientY; }
    void setScreenPosition(int x, int y);
    void setClientPosition(int x, int y);
    int getDetail() const { return mDetail; }
    // No reference added for the caller; null when unset.
    QvCore::LiveObject* getTarget() const { return mTarget.getLiveObject(); }
    QvCore::LiveObject* getRelatedTarget() const { return mRelatedTarget.getLiveObject(); }
    void setTarget(QvCore::LiveObject* target);
    void setRelatedTarget(QvCore::LiveObject* target);

private:
    int mEventType = kNoEvent;
    int mButton = kNoButton;
    int mScreenX = 0;
    int mScreenY = 0;
    int mClientX = 0;
    int mClientY = 0;
    int mDetail = 0;
    QvCore::Variant mTarget;
    QvCore::Variant mRelatedTarget;
};

// The pressed buttons as bits (primary 1, secondary 2, middle 4, extra buttons 8 and 16). The
// named tests are true only when that button is the only one pressed.
class MouseButtonsState {
public:
    static constexpr unsigned int kPrimary = 1;
    static constexpr unsigned int kSecondary = 2;
    static constexpr unsigned int kMiddle = 4;
    static constexpr unsigned int kXButton1 = 8;
    static constexpr unsigned int kXButton2 = 16;

    MouseButtonsState() = default;
    explicit MouseButtonsState(unsigned int bits) : mBits(bits) {}
    MouseButtonsState(const MouseButtonsState&) = default;
    MouseButtonsState& operator=(const MouseButtonsState&) = default;
    virtual ~MouseButtonsState() = default;

    virtual unsigned int getState() const { return mBits; }
    virtual void setState(unsigned int bits) { mBits = bits; }
    virtual bool noButtonsArePressed() const { return mBits == 0; }
    virtual bool buttonIsPressed(unsigned int mask) const { return (mBits & mask) != 0; }
    virtual bool buttonComboIsPressed(unsigned int mask) const { return mBits == mask; }
    virtual bool primaryButtonIsPressed() const { return isOnly(kPrimary); }
    virtual bool secondaryButtonIsPressed() const { return isOnly(kSecondary); }
    virtual bool middleButtonIsPressed() const { return isOnly(kMiddle); }
    virtual bool xButton1IsPressed() const { return isOnly(kXButton1); }
    virtual bool xButton2IsPressed() const { return isOnly(kXButton2); }
    // "MouseButtons:" with "1" to "5" for each pressed button, then ": ".
    virtual QvCore::String getLogInfo() const;

private:
    static constexpr unsigned int kAllButtons = 31;
    bool isOnly(unsigned int button) const { return (mBits & kAllButtons) == button; }

    unsigned int mBits = 0;
};

} // namespace Trelis
