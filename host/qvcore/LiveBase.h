// LiveBase.h: what live objects and their components share: counted references, validity,
// interface look-up, the property manager and error reporting.
#pragma once

#include "qvcore/Forward.h"

#include <atomic>
#include <cstdint>

namespace QvCore {

// Created with one reference, held by the creator; deleted when the last reference is released.
// Reference counts are atomic and readable. Copying is deleted: a live object is an identity
// that scripts and listeners hold on to.
class LiveBase {
public:
    LiveBase(const LiveBase&) = delete;
    LiveBase& operator=(const LiveBase&) = delete;

    void addRef() const { mRefCount.fetch_add(1, std::memory_order_relaxed); }
    // Drops one reference; the last one destroys the object (see destroyOnLastRelease).
    virtual void release();
    int getRefCount() const { return mRefCount.load(std::memory_order_relaxed); }

    // The object's answer to an interface id, or null. The runtime's own answers are given by
    // the classes that have them (LiveArray answers ' col' and ' arr').
    virtual void* getAs(std::uint32_t id);
    virtual const void* getAs(std::uint32_t id) const;

    virtual void invalidate() { mValid = false; }
    virtual void revalidate() { mValid = true; }
    virtual bool isValid() const { return mValid; }

    // The member table this object or component answers for; not owned, may be null.
    void setPropertyManager(LivePropertyManager* manager);
    LivePropertyManager* getPropertyManager() const { return mPropertyManager; }

    // Records a failure: a non-zero code is pushed onto error (when given) with the member id.
    // Answers the code, so that operations end with `return setError(code, id, error);`.
    static int setError(int code, std::uint32_t id, Error* error);

protected:
    LiveBase() = default;
    virtual ~LiveBase() = default;
    // Called when the last reference went; the default deletes the object.
    virtual void destroyOnLastRelease() { delete this; }

private:
    mutable std::atomic<int> mRefCount{1};
    LivePropertyManager* mPropertyManager = nullptr;
    bool mValid = true;
};

} // namespace QvCore
