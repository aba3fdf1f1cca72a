// EventObject.cpp: event state and the guarded entry into dispatch.
#include "events/EventObject.h"

#include "events/EventTarget.h"
#include "model/ErrorCodes.h"
#include "model/LiveObjectRef.h"
#include "qvcore/Error.h"
#include "qvcore/ErrorCodes.h"
#include "qvcore/Time.h"
#include "qvscript/Engine.h"

#include <exception>
#include <new>

namespace QvObjects {

// One dispatch's hold on the event, undone on every exit, also when an exception passes that
// dispatch does not catch: the target and the stop flag cleared, the event free to be dispatched
// again, and the reference that kept it alive dropped last.
class EventObject::DispatchScope {
public:
    DispatchScope(EventObject& event, QvCore::LiveObject& target) : mKeep(&event), mEvent(event) {
        mEvent.mDispatching = true;
        mEvent.setTarget(&target);
    }
    ~DispatchScope() {
        mEvent.setTarget(nullptr);
        mEvent.mStopped = false;
        mEvent.mDispatching = false;
    }
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;

private:
    Trelis::LiveObjectRef mKeep; // a listener may drop the script's last reference
    EventObject& mEvent;
};

EventObject::EventObject(const QvCore::String& className)
    : EventObject(className, "event", true, false, false) {}

EventObject::EventObject(const QvCore::String& className, const QvCore::String& type, bool captures,
                         bool bubbles, bool cancelable)
    : QvCore::LiveObject(className), mType(type), mTimeStamp(QvCore::Time::getUTCTime()),
      mCaptures(captures), mBubbles(bubbles), mCancelable(cancelable) {}

EventObject::~EventObject() = default;

void* EventObject::getAs(std::uint32_t id) {
    return id == kClassID ? this : QvCore::LiveObject::getAs(id);
}

const void* EventObject::getAs(std::uint32_t id) const {
    return id == kClassID ? this : QvCore::LiveObject::getAs(id);
}

void EventObject::touchTimeStamp() {
    mTimeStamp = QvCore::Time::getUTCTime();
}

void EventObject::setTarget(QvCore::LiveObject* target) {
    mTarget = target ? QvCore::Variant(target) : QvCore::Variant();
}

void EventObject::setCurrentTarget(QvCore::LiveObject* target) {
    mCurrentTarget = target ? QvCore::Variant(target) : QvCore::Variant();
}

int EventObject::dispatch(QvCore::LiveObject& target, QvCore::Error* error) {
    if (mDispatching) {
        // A second run would reset the phase and targets under the running one.
        if (error)
            error->push(QvCore::kErrGeneral,
                        QvCore::Variant("the event is already being dispatched; dispatch it "
                                        "again after dispatchEvent has returned"));
        return QvCore::kErrGeneral;
    }
    if (!EventTarget::getEventTargetComponent(target))
        return setError(QvCore::kErrNotPossible, 0, error);
    DispatchScope scope(*this, target);
    int code = 0;
    try {
        code = EventTarget::dispatchThroughPath(*this, target, error);
    } catch (const std::bad_alloc&) {
        code = Trelis::kErrOutOfMemory;
    } catch (const std::exception&) {
        // Not `...`: the engine's own unwinding must pass through untouched.
        code = Trelis::kErrDispatchFailed;
    }
    if (code < 0 && error) error->push(code);
    return code;
}

void EventObject::unregisterClass() {
    const QvCore::String className = getClassName();
    removeFactory(className);
    QvScript::Engine::invalidateClassAll(className);
}

} // namespace QvObjects
