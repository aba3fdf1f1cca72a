// Margins.cpp: the script inset value.
#include "layout/Margins.h"

#include "layout/GeometryValueProperties.h"
#include "model/PropertyIds.h"
#include "model/SharedComponent.h"
#include "qvcore/ErrorCodes.h"

namespace Trelis {

namespace {

// Its own instance, apart from the one the bounds values share.
SharedComponent<BoundsProperties> sMarginsProperties;

// The order left, top, right, bottom is the element order that indexOf relies on. A braced list is
// evaluated from left to right, so the members are also read in that order.
void readMarginsProperties(QvCore::LiveObject& object, GeometryValues& values) {
    values = {GeometryValue::readNamedInt(object, "left"),
              GeometryValue::readNamedInt(object, "top"),
              GeometryValue::readNamedInt(object, "right"),
              GeometryValue::readNamedInt(object, "bottom")};
}

// The leading 4 agrees with the element count that the private constructor gives to GeometryValue.
const GeometryValue::Form kMarginsForm = {4, true, false, true, readMarginsProperties};

// Turns a property ID into an element index, so kWzProperty_Right gives 2. The -1 for an unknown
// ID must be tested before it reaches element or setElement.
int indexOf(std::uint32_t id) {
    switch (id) {
    case kWzProperty_Left: return 0;
    case kWzProperty_Top: return 1;
    case kWzProperty_Right: return 2;
    case kWzProperty_Bottom: return 3;
    default: return -1;
    }
}

} // namespace

Margins::Margins() : Margins(GeometryValues{0, 0, 0, 0}) {}

Margins::Margins(int left, int top, int right, int bottom)
    : Margins(GeometryValues{left, top, right, bottom}) {}

Margins::Margins(double left, double top, double right, double bottom)
    : Margins(GeometryValues{roundToGeometryInt(left), roundToGeometryInt(top),
                             roundToGeometryInt(right), roundToGeometryInt(bottom)}) {}

Margins::Margins(const GeometryValue& other)
    : Margins(
          GeometryValues{other.element(0), other.element(1), other.element(2), other.element(3)}) {}

// The value is read before the private constructor starts, so a throw from here happens before any
// component has been acquired.
Margins::Margins(const QvCore::Variant& value) : Margins(readScriptValue(value, kMarginsForm)) {}

// The public constructors end up here, which gives one acquire for each object built, matched by
// the one release in the destructor.
Margins::Margins(const GeometryValues& values)
    : GeometryValue(u"Margins", kInterfaceID, 4, false, values) {
    addComponent(sMarginsProperties.acquire());
}

Margins::~Margins() {
    // The component comes off the object before its share is released, so the object does not hold
    // on to something it has given up.
    removeComponent(sMarginsProperties.get());
    sMarginsProperties.release();
}

int Margins::getMember(std::uint32_t id, QvCore::Variant& value) {
    const int index = indexOf(id);
    // An ID that is not one of the four sides leaves value unchanged.
    if (index < 0) return QvCore::kErrNotHandled;
    value = QvCore::Variant(element(index));
    return 0;
}

int Margins::putMember(std::uint32_t id, int value) {
    const int index = indexOf(id);
    if (index < 0) return QvCore::kErrNotHandled;
    setElement(index, value);
    return 0;
}

} // namespace Trelis
