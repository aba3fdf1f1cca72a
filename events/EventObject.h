// EventObject.h: the state of a script event that dispatch reads and writes (type, phase,
// targets, flags, time stamp), and dispatching it through a target's event path.
#pragma once

#include "qvcore/LiveObject.h"
#include "qvcore/String.h"
#include "qvcore/Variant.h"

#include <cstdint>

namespace QvObjects {

// A script event. Counted by the runtime; whoever creates one holds its first reference. While
// dispatched it holds counted references to its target and current target, and none after.
class EventObject : public QvCore::LiveObject {
public:
    // getAs with this id answers the EventObject: how dispatch tells events from other objects.
    static constexpr std::uint32_t kClassID = 0x20657675;

    enum Phase : int {
        kNotDispatching = 0,
        kCapturingPhase = 1,
        kAtTarget = 2,
        kBubblingPhase = 3
    };

    // Type "event", captures true, bubbles and cancelable false.
    explicit EventObject(const QvCore::String& className);
    EventObject(const QvCore::String& className, const QvCore::String& type, bool captures,
                bool bubbles, bool cancelable);
    ~EventObject() override;

    void* getAs(std::uint32_t id) override;
    const void* getAs(std::uint32_t id) const override;

    // Runs the event through the target's path: 0 or the target phase's script error code;
    // kErrNotPossible when the target has no event-target component, -28 out of memory, -29
    // any other std::exception, 1 when the event is already being dispatched (its listeners may
    // not dispatch it again). Other exceptions pass on; once the event runs, its target and stop
    // flag are cleared again on every exit.
    virtual int dispatch(QvCore::LiveObject& target, QvCore::Error* error = nullptr);
    // Withdraws the class's factory from the runtime and from every script engine.
    virtual void unregisterClass();

    // ---- Fields ----
    using QvCore::LiveObject::getType; // the member types by id stay visible
    const QvCore::String& getType() const { return mType; }
    void setType(const QvCore::String& type) { mType = type; }
    Phase getPhase() const { return mPhase; }
    void setPhase(Phase phase) { mPhase = phase; }
    bool isDispatching() const { return mDispatching; }
    // Milliseconds since 1970 UTC, taken at creation and at each initialisation.
    double getTimeStamp() const { return mTimeStamp; }
    void touchTimeStamp();
    // Null when unset; no reference added for the caller.
    QvCore::LiveObject* getTarget() const { return mTarget.getLiveObject(); }
    QvCore::LiveObject* getCurrentTarget() const { return mCurrentTarget.getLiveObject(); }
    void setTarget(QvCore::LiveObject* target);
    void setCurrentTarget(QvCore::LiveObject* target);

    bool capturesEvent() const { return mCaptures; }
    bool bubbles() const { return mBubbles; }
    bool isCancelable() const { return mCancelable; }
    void setBubbles(bool bubbles) { mBubbles = bubbles; }
    void setCancelable(bool cancelable) { mCancelable = cancelable; }
    bool isStopped() const { return mStopped; }
    void stopPropagation() { mStopped = true; }
    bool isDefaultPrevented() const { return mDefaultPrevented; }
    // Only a cancelable event can be prevented.
    void preventDefault() { mDefaultPrevented = mCancelable; }

protected:
    // For the initialisers: a re-initialised event starts unprevented.
    void clearDefaultPrevented() { mDefaultPrevented = false; }

private:
    class DispatchScope;

    QvCore::String mType;
    Phase mPhase = kNotDispatching;
    double mTimeStamp = 0;
    QvCore::Variant mTarget;        // counts the object while set
    QvCore::Variant mCurrentTarget; // counts the object while set
    bool mStopped = false;
    bool mDefaultPrevented = false;
    bool mCaptures = true;
    bool mBubbles = false;
    bool mCancelable = false;
    bool mDispatching = false;
};

} // namespace QvObjects
