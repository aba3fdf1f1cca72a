// SharedComponent.h: one property component that all live instances of a class carry.
#pragma once

#include "qvcore/LiveObject.h"

#include <cassert>

namespace Trelis {

// A class's component slot: the first instance creates the component, every instance attaches
// it, and the last instance destroyed drops the slot's reference. Used as a static of the class;
// it has a constant initialiser and no destructor.
template <class Component> class SharedComponent {
public:
    constexpr SharedComponent() = default;
    SharedComponent(const SharedComponent&) = delete;
    SharedComponent& operator=(const SharedComponent&) = delete;

    // Counts one more instance and answers the component for it to attach.
    Component* acquire() {
        if (mInstances++ == 0) mComponent = new Component();
        return mComponent;
    }
    // Counts one instance less; the last one drops the component.
    void release() {
        assert(mInstances > 0 && "release() without acquire()");
        if (--mInstances > 0) return;
        mComponent->release();
        mComponent = nullptr;
    }

    int getInstanceCount() const { return mInstances; }
    Component* get() const { return mComponent; }

private:
    int mInstances = 0;
    Component* mComponent = nullptr; // one reference held while mInstances > 0
};

// Creates a component, adds it to the object, which then holds it, and drops the creating
// reference: how the global object gains its members at init.
template <class Component> void addNewComponent(QvCore::LiveObject& object) {
    auto* component = new Component();
    object.addComponent(component);
    component->release();
}

} // namespace Trelis
