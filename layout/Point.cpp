// Point.cpp: the script location value.
#include "layout/Point.h"

#include "layout/GeometryValueProperties.h"
#include "model/PropertyIds.h"
#include "model/SharedComponent.h"
#include "qvcore/ErrorCodes.h"

namespace Trelis {

namespace {

// One component serves the Point objects, and its count of users doubles as the instance count.
SharedComponent<PointProperties> sPointProperties;

// A point uses two of the four slots, and the other two are filled with 0.
void readPointProperties(QvCore::LiveObject& object, GeometryValues& values) {
    values = {GeometryValue::readNamedInt(object, "x"), GeometryValue::readNamedInt(object, "y"), 0,
              0};
}

const GeometryValue::Form kPointForm = {2, false, true, false, readPointProperties};

} // namespace

Point::Point() : Point(GeometryValues{0, 0, 0, 0}) {}

Point::Point(int x, int y) : Point(GeometryValues{x, y, 0, 0}) {}

Point::Point(double x, double y)
    : Point(GeometryValues{roundToGeometryInt(x), roundToGeometryInt(y), 0, 0}) {}

Point::Point(const GeometryValue& other)
    : Point(GeometryValues{other.element(0), other.element(1), 0, 0}) {}

// Going through readValues keeps the constructor and the static reader in agreement about what a
// script value means.
Point::Point(const QvCore::Variant& value) : Point(readValues(value)) {}

int Point::getInstanceCount() {
    // The count is right as long as each Point acquires the component once and releases it once.
    return sPointProperties.getInstanceCount();
}

GeometryValues Point::readValues(const QvCore::Variant& value) {
    return readScriptValue(value, kPointForm);
}

// The other constructors shown delegate to this one, so the acquire is written in one place.
Point::Point(const GeometryValues& values)
    : GeometryValue(u"Point", kInterfaceID, 2, false, values) {
    addComponent(sPointProperties.acquire());
}

Point::~Point() {
    // Detach first, then release, as the share must last for as long as the component is attached.
    removeComponent(sPointProperties.get());
    sPointProperties.release();
}

// Just x and y can be reached by ID. Another ID is answered with kErrNotHandled and value stays as
// it was.
int Point::getMember(std::uint32_t id, QvCore::Variant& value) {
    switch (id) {
    case kWzProperty_X: value = QvCore::Variant(getX()); return 0;
    case kWzProperty_Y: value = QvCore::Variant(getY()); return 0;
    default: return QvCore::kErrNotHandled;
    }
}

int Point::putMember(std::uint32_t id, int value) {
    switch (id) {
    // Element 0 is x and element 1 is y, the same places getX and getY read.
    case kWzProperty_X: setElement(0, value); return 0;
    case kWzProperty_Y: setElement(1, value); return 0;
    default: return QvCore::kErrNotHandled;
    }
}

} // namespace Trelis
