// RefCounted.h: the intrusive reference count of the drawing library's objects.
#pragma once

namespace inkrig {

// Shared through boost::intrusive_ptr; deleted when the last reference goes. Copying would
// duplicate the count, so it is not allowed.
class RefCounted {
public:
    RefCounted() = default;
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;
    int UseCount() const { return mRefs; }

protected:
    virtual ~RefCounted() = default;

private:
    friend void intrusive_ptr_add_ref(const RefCounted* object) { ++object->mRefs; }
    friend void intrusive_ptr_release(const RefCounted* object) {
        if (--object->mRefs == 0) delete object;
    }

    mutable int mRefs = 0;
};

} // namespace inkrig
