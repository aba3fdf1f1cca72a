// MouseState.cpp: mouse events and pressed buttons, with their log texts.
#include "events/MouseState.h"

#include <cstdint>

namespace Trelis {

namespace {

// Fills in mouse event records and turns them, and the set of pressed buttons, into log texts and
// event names. The two target setters keep a null pointer as an empty Variant, which the getters
// give back as null.
unsigned long identityOf(const QvCore::LiveObject* object) {
    return static_cast<unsigned long>(reinterpret_cast<std::uintptr_t>(object));
}

} // namespace

// ---- MouseState ----

MouseState::MouseState(int eventType, int button, int screenX, int screenY, int clientX,
                       int clientY, int detail)
    : mEventType(eventType), mButton(button), mScreenX(screenX), mScreenY(screenY),
      mClientX(clientX), mClientY(clientY), mDetail(detail) {}

QvCore::String MouseState::getLogInfo() const {
    return QvCore::String().print("btn:%d screenXY:%d/%d clientXY:%d/%d target:%lX relTarget:%lX",
                                  mButton, mScreenX, mScreenY, mClientX, mClientY,
                                  identityOf(getTarget()), identityOf(getRelatedTarget()));
}

QvCore::String MouseState::getW3CEventName() const {
    static const char* const kNames[] = {"mousedown", "mouseup",   "click",
                                         "mousemove", "mouseover", "mouseout"};
    // The check keeps the table index within 0 to 5: kClick (3) reads entry 2, "click", and
    // kNoEvent (0) gives an empty string. The names must stay in the order of EventType.
    if (mEventType < kMouseDown || mEventType > kMouseOut) return QvCore::String();
    return QvCore::String(kNames[mEventType - kMouseDown]);
}

void MouseState::setScreenPosition(int x, int y) {
    mScreenX = x;
    mScreenY = y;
}

void MouseState::setClientPosition(int x, int y) {
    mClientX = x;
    mClientY = y;
}

void MouseState::setTarget(QvCore::LiveObject* target) {
    // Assigning the Variant also drops the reference to the previous target.
    mTarget = target ? QvCore::Variant(target) : QvCore::Variant();
}

void MouseState::setRelatedTarget(QvCore::LiveObject* target) {
    mRelatedTarget = target ? QvCore::Variant(target) : QvCore::Variant();
}

// ---- MouseButtonsState ----

QvCore::String MouseButtonsState::getLogInfo() const {
    QvCore::String text("MouseButtons:");
    // Digit n stands for bit n - 1, so the bits 5 (primary and middle) give "MouseButtons:13: ".
    for (int number = 1; number <= 5; ++number)
        if (mBits & (1u << (number - 1))) text.append("%d", number);
    text.append(": ");
    return text;
}

} // namespace Trelis
