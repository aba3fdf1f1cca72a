// ElementBase.cpp: element identity and stored property values.
#include "model/ElementBase.h"

namespace Trelis {

ElementBase::ElementBase(const QvCore::String& className) : QvCore::LiveObject(className) {}

void* ElementBase::getAs(std::uint32_t id) {
    return id == kInterfaceID ? this : QvCore::LiveObject::getAs(id);
}

const void* ElementBase::getAs(std::uint32_t id) const {
    return id == kInterfaceID ? this : QvCore::LiveObject::getAs(id);
}

// ---- Stored values ----

bool ElementBase::isPropertyDefined(std::uint32_t id) const {
    const QvCore::Variant* value = mValues.find(id);
    return value && value->isDefined();
}

void ElementBase::getPropertyValue(std::uint32_t id, QvCore::Variant& value) const {
    value.clear();
    if (isStoredValueValid(id)) value = mValues.get(id);
}

bool ElementBase::setPropertyValue(std::uint32_t id, const QvCore::Variant& value, bool pushWanted,
                                   bool* changed) {
    QvCore::Variant old;
    getPropertyValue(id, old);
    const bool differs = old != value;
    if (changed) *changed = differs;
    if (differs) {
        mValues.set(id, value);
        setStoredValueValid(id, true);
    }
    const bool pushDue = differs && pushWanted;
    if (isViewUpToDate(id)) setViewUpToDate(id, !pushDue);
    return pushDue;
}

void ElementBase::setState(std::uint32_t id, std::uint32_t bit, bool on) {
    const std::uint32_t state = on ? stateOf(id) | bit : stateOf(id) & ~bit;
    if (state)
        mStates.set(id, state);
    else
        mStates.remove(id);
}

} // namespace Trelis
