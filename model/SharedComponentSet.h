// SharedComponentSet.h: the property components that all live instances of a class carry, as one
// set made by the first instance and dropped by the last.
#pragma once

#include "qvcore/LiveObject.h"

#include <cassert>
#include <tuple>
#include <utility>

namespace Trelis {

class ElementBase;

// Used as a static of the class, like SharedComponent: it has a constant initialiser and no
// destructor. The set holds one reference on each component while any instance lives; attachTo
// and detachFrom add and remove the components in the order of the template arguments.
template <class... Components> class SharedComponentSet {
public:
    constexpr SharedComponentSet() = default;
    SharedComponentSet(const SharedComponentSet&) = delete;
    SharedComponentSet& operator=(const SharedComponentSet&) = delete;

    // Counts one more instance; the first one makes the components. Answers whether it was the
    // first, which then sets the components' defaults.
    bool acquire() {
        if (mInstances++ > 0) return false;
        ((std::get<Components*>(mComponents) = new Components()), ...);
        return true;
    }
    // Counts one instance less; the last one drops the components.
    void release() {
        assert(mInstances > 0 && "release() without acquire()");
        if (--mInstances > 0) return;
        (std::exchange(std::get<Components*>(mComponents), nullptr)->release(), ...);
    }

    template <class Component> Component* get() const { return std::get<Component*>(mComponents); }
    void attachTo(QvCore::LiveObject& object) const {
        (object.addComponent(get<Components>()), ...);
    }
    void detachFrom(QvCore::LiveObject& object) const {
        (object.removeComponent(get<Components>()), ...);
    }
    // Each component's initialize with the first element.
    void initializeAll(ElementBase& first) const { (get<Components>()->initialize(first), ...); }

    int getInstanceCount() const { return mInstances; }

private:
    int mInstances = 0;
    std::tuple<Components*...> mComponents{};
};

} // namespace Trelis
