// LiveObjectRef.h: a counted reference held for a scope.
#pragma once

#include "qvcore/LiveBase.h"

namespace Trelis {

// Holds one reference on a live object (or nothing) until it goes out of scope: taken before a
// call into a script or the host that could drop the object's last reference.
class LiveObjectRef {
public:
    explicit LiveObjectRef(const QvCore::LiveBase* object) : mObject(object) {
        if (mObject) mObject->addRef();
    }
    ~LiveObjectRef() {
        if (mObject) const_cast<QvCore::LiveBase*>(mObject)->release();
    }
    LiveObjectRef(const LiveObjectRef&) = delete; // one scope, one reference
    LiveObjectRef& operator=(const LiveObjectRef&) = delete;

private:
    const QvCore::LiveBase* mObject;
};

} // namespace Trelis
