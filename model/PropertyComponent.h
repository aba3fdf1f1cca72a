// PropertyComponent.h: the base of every class with a member table of its own: the table's shared
// manager, construction, the count of live instances and the "not mine" answer.
#pragma once

#include "model/SharedPropertyManager.h"
#include "qvcore/ErrorCodes.h"
#include "qvcore/LiveBase.h"

#include <cstdint>
#include <type_traits>
#include <utility>

namespace Trelis {

// The row table of a class that has one, else null.
template <class T, class = void> constexpr const QvCore::LivePropertyInfo* kRowsOf = nullptr;
template <class T>
constexpr const QvCore::LivePropertyInfo* kRowsOf<T, std::void_t<decltype(T::kRows)>> = T::kRows;

// Base is the component or live object class being extended; Derived declares only its rows,
//     static const QvCore::LivePropertyInfo kRows[]; // closed by the zero row
// and its get, put or call. Every live instance of Derived carries the manager built over those
// rows, shared with the others and deleted with the last (see SharedPropertyManager). When Base
// has rows of its own, Derived's table extends them: Base's rows, then Derived's.
template <class Derived, class Base> class PropertyComponent : public SharedManagerUser<Base> {
public:
    static int getInstanceCount() { return sManager.getInstanceCount(); }

protected:
    template <class... Args>
    explicit PropertyComponent(Args&&... args)
        : SharedManagerUser<Base>(sManager, std::forward<Args>(args)...) {}

    // The answer for an id the class does not own: 2, so that the next component is asked.
    static int notMine(std::uint32_t id, QvCore::Error* error) {
        return QvCore::LiveBase::setError(QvCore::kErrNotHandled, id, error);
    }

private:
    // Constant-initialised from the address of the rows; it has no destructor.
    static SharedPropertyManager sManager;
};

template <class Derived, class Base>
SharedPropertyManager PropertyComponent<Derived, Base>::sManager(Derived::kRows, kRowsOf<Base>);

} // namespace Trelis
