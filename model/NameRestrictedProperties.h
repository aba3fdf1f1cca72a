// NameRestrictedProperties.h: a property component that answers only some of its base's names
// and lists only some of its ids (the members a list item keeps of the shared components).
#pragma once

#include "qvcore/ErrorCodes.h"
#include "qvcore/String.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Trelis {

// Derived names what stays known in two inline tables:
//     static constexpr const char* kKnownNames[] = {...};  // names answered by getIDForName
//     static constexpr std::uint32_t kListedIds[] = {...}; // ids enumerated, in this order
// Every other name is unknown (2); by id, every member of Base still answers as in Base.
template <class Derived, class Base> class NameRestrictedProperties : public Base {
public:
    int getIDForName(const QvCore::String& name, std::uint32_t& id, std::uint32_t flags) override {
        for (const char* known : Derived::kKnownNames)
            if (name == known) return Base::getIDForName(name, id, flags);
        return QvCore::kErrNotHandled;
    }
    // The listed ids that Base's enumeration has, in the listed order.
    void enumerate(std::vector<std::uint32_t>& ids, std::uint32_t mask) override {
        std::vector<std::uint32_t> all;
        Base::enumerate(all, mask);
        for (std::uint32_t id : Derived::kListedIds)
            if (std::find(all.begin(), all.end(), id) != all.end()) ids.push_back(id);
    }
};

} // namespace Trelis
