// ElementBaseGeometry.cpp: location, size and preferred size held as numbers, and the value
// objects made of them when they are handed out.
#include "model/ElementBase.h"

#include "model/GeometryValueFactory.h"
#include "model/LiveObjectRef.h"
#include "model/PropertyIds.h"
#include "model/ToolkitModule.h"

#include <cassert>

namespace Trelis {

namespace {

bool isPointID(std::uint32_t id) {
    return id == kWzProperty_Location;
}

} // namespace

bool ElementBase::isGeometryPairID(std::uint32_t id) {
    return id == kWzProperty_Location || id == kWzProperty_Size || id == kWzProperty_PreferredSize;
}

ElementBase::HeldPair* ElementBase::heldPair(std::uint32_t id) {
    switch (id) {
    case kWzProperty_Location: return &mHeldPairs[0];
    case kWzProperty_Size: return &mHeldPairs[1];
    case kWzProperty_PreferredSize: return &mHeldPairs[2];
    default: return nullptr;
    }
}

const ElementBase::HeldPair* ElementBase::heldPair(std::uint32_t id) const {
    return const_cast<ElementBase*>(this)->heldPair(id);
}

bool ElementBase::holdsValue(std::uint32_t id) const {
    const HeldPair* held = heldPair(id);
    return (held && held->held) || mValues.get(id).isDefined();
}

bool ElementBase::holdsValueObject(std::uint32_t id, const QvCore::LiveObject* object) const {
    return object && isStoredValueValid(id) && mValues.get(id).getLiveObject() == object;
}

void ElementBase::readStoredValue(std::uint32_t id, QvCore::Variant& value) {
    HeldPair* held = heldPair(id);
    if (held && held->held) {
        // Handed out: the object stands for the member until it changes.
        QvCore::Variant made;
        made.adoptLiveObject(getGeometryValueFactory().newPair(isPointID(id), held->pair));
        held->held = false;
        mValues.set(id, made);
    }
    value = mValues.get(id);
}

void ElementBase::getPushValue(std::uint32_t id, QvCore::Variant& value) {
    const HeldPair* held = heldPair(id);
    if (held && held->held && isStoredValueValid(id)) {
        value = QvCore::Variant(QvCore::Point{static_cast<double>(held->pair.first),
                                              static_cast<double>(held->pair.second)});
        return;
    }
    getPropertyValue(id, value);
}

bool ElementBase::heldPairEquals(const HeldPair& held, std::uint32_t id,
                                 const QvCore::Variant& value) const {
    GeometryPair other;
    return getGeometryValueFactory().readPair(value, isPointID(id), other) && other == held.pair;
}

bool ElementBase::getPropertyPair(std::uint32_t id, GeometryPair& pair) const {
    const HeldPair* held = heldPair(id);
    if (held && held->held && isStoredValueValid(id)) {
        pair = held->pair;
        return true;
    }
    QvCore::Variant value;
    getPropertyValue(id, value);
    const GeometryValueFactory& geometry = getGeometryValueFactory();
    // Either class answers, as for any pair read of a member.
    if (!geometry.getPair(value, pair.first, pair.second)) return false;
    pair.generation = value.getLiveObject()->getObjectID();
    return true;
}

bool ElementBase::setPropertyPair(std::uint32_t id, const GeometryPair& pair, bool pushWanted,
                                  bool* changed) {
    HeldPair* held = heldPair(id);
    assert(held && "setPropertyPair() takes location, size and preferred size only");
    const bool viewOwned = stateOf(id) & kViewOwned;
    bool differs = true;
    if (!viewOwned && isStoredValueValid(id)) {
        GeometryPair old;
        if (held->held)
            differs = held->pair != pair;
        else
            differs = !getGeometryValueFactory().readPair(mValues.get(id), isPointID(id), old) ||
                      old != pair;
    }
    if (changed) *changed = differs;
    if (differs) {
        LiveObjectRef keep(this);
        mValues.remove(id);
        held->pair = pair;
        held->held = true;
        if (tracesPropertyChanges()) {
            QvCore::Variant value; // made for the trace only
            value.adoptLiveObject(getGeometryValueFactory().newPair(isPointID(id), pair));
            logPropertyChange(id, value);
        }
        if (!viewOwned) setStoredValueValid(id, true);
    }
    const bool pushDue = differs && pushWanted;
    if (isViewUpToDate(id)) setViewUpToDate(id, !pushDue);
    return pushDue;
}

} // namespace Trelis
