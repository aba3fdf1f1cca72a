// LiveComponent.cpp: the defaults of a component: no member handled, look-ups by its manager.
#include "qvcore/LiveComponent.h"

#include "qvcore/ErrorCodes.h"
#include "qvcore/Variant.h"

namespace QvCore {

int LiveComponent::get(LiveObject&, std::uint32_t, Variant&, Error*) {
    return kErrNotHandled;
}

int LiveComponent::put(LiveObject&, std::uint32_t, const Variant&, Error*) {
    return kErrNotHandled;
}

int LiveComponent::call(LiveObject&, std::uint32_t, const Array&, Variant&, Error*) {
    return kErrNotHandled;
}

int LiveComponent::getIDForName(const String& name, std::uint32_t& id, std::uint32_t) {
    LivePropertyManager* manager = getPropertyManager();
    return manager ? manager->getIDForName(name, id) : kErrNotHandled;
}

int LiveComponent::getNameForID(std::uint32_t id, String& name, std::uint32_t mask) {
    LivePropertyManager* manager = getPropertyManager();
    return manager ? manager->getNameForID(id, name, mask) : kErrNotHandled;
}

InfoType LiveComponent::getType(std::uint32_t id) {
    LivePropertyManager* manager = getPropertyManager();
    return manager ? manager->getType(id) : kInfoNone;
}

void LiveComponent::enumerate(std::vector<std::uint32_t>& ids, std::uint32_t mask) {
    if (LivePropertyManager* manager = getPropertyManager()) manager->enumerate(ids, mask);
}

} // namespace QvCore
