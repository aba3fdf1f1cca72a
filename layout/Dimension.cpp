// Dimension.cpp: the script size value.
#include "layout/Dimension.h"

#include "layout/GeometryValueProperties.h"
#include "model/PropertyIds.h"
#include "model/SharedComponent.h"
#include "qvcore/ErrorCodes.h"

namespace Trelis {

namespace {

SharedComponent<DimensionProperties> sDimensionProperties;

void readDimensionProperties(QvCore::LiveObject& object, GeometryValues& values) {
    values = {GeometryValue::readNamedInt(object, "width"),
              GeometryValue::readNamedInt(object, "height"), 0, 0};
}

const GeometryValue::Form kDimensionForm = {2, false, false, false, readDimensionProperties};

const Dimension* asDimension(const QvCore::Variant& value) {
    const QvCore::LiveObject* object = value.getLiveObject();
    return object ? static_cast<const Dimension*>(object->getAs(Dimension::kInterfaceID)) : nullptr;
}

} // namespace

Dimension::Dimension() : Dimension(GeometryValues{0, 0, 0, 0}) {}

Dimension::Dimension(int width, int height) : Dimension(GeometryValues{width, height, 0, 0}) {}

Dimension::Dimension(double width, double height)
    : Dimension(GeometryValues{roundToGeometryInt(width), roundToGeometryInt(height), 0, 0}) {}

Dimension::Dimension(const GeometryValue& other)
    : Dimension(GeometryValues{other.element(0), other.element(1), 0, 0}) {}

Dimension::Dimension(const QvCore::Variant& value) : Dimension(readValues(value)) {}

int Dimension::getInstanceCount() {
    return sDimensionProperties.getInstanceCount();
}

GeometryValues Dimension::readValues(const QvCore::Variant& value) {
    return readScriptValue(value, kDimensionForm);
}

Dimension::Dimension(const GeometryValues& values)
    : GeometryValue(u"Dimension", kInterfaceID, 2, true, values) {
    addComponent(sDimensionProperties.acquire());
}

Dimension::~Dimension() {
    removeComponent(sDimensionProperties.get());
    sDimensionProperties.release();
}

// ---- Clamping ----

bool Dimension::clampSidesToMaximum(int sides[2], const Dimension& maximum) {
    bool changed = false;
    for (int i = 0; i < 2; ++i) {
        if (sides[i] > maximum.element(i)) {
            sides[i] = maximum.element(i);
            changed = true;
        }
    }
    return changed;
}

bool Dimension::clampSidesToMinimum(int sides[2], const Dimension& minimum) {
    bool changed = false;
    for (int i = 0; i < 2; ++i) {
        if (sides[i] < minimum.element(i)) {
            sides[i] = minimum.element(i);
            changed = true;
        }
    }
    return changed;
}

bool Dimension::clampSidesToMaximum(int sides[2], const QvCore::Variant& maximum) {
    const Dimension* limit = asDimension(maximum);
    return limit && clampSidesToMaximum(sides, *limit);
}

bool Dimension::clampSidesToMinimum(int sides[2], const QvCore::Variant& minimum) {
    const Dimension* limit = asDimension(minimum);
    return limit && clampSidesToMinimum(sides, *limit);
}

bool Dimension::clampToMaximum(const Dimension& maximum) {
    int sides[2] = {getWidth(), getHeight()};
    if (!clampSidesToMaximum(sides, maximum)) return false;
    setSides(sides);
    return true;
}

bool Dimension::clampToMinimum(const Dimension& minimum) {
    int sides[2] = {getWidth(), getHeight()};
    if (!clampSidesToMinimum(sides, minimum)) return false;
    setSides(sides);
    return true;
}

bool Dimension::clampToMaximum(const QvCore::Variant& maximum) {
    const Dimension* limit = asDimension(maximum);
    return limit && clampToMaximum(*limit);
}

bool Dimension::clampToMinimum(const QvCore::Variant& minimum) {
    const Dimension* limit = asDimension(minimum);
    return limit && clampToMinimum(*limit);
}

void Dimension::setSides(const int sides[2]) {
    setElement(0, sides[0]);
    setElement(1, sides[1]);
}

// ---- Members ----

int Dimension::getMember(std::uint32_t id, QvCore::Variant& value) {
    switch (id) {
    case kWzProperty_Width: value = QvCore::Variant(getWidth()); return 0;
    case kWzProperty_Height: value = QvCore::Variant(getHeight()); return 0;
    default: return QvCore::kErrNotHandled;
    }
}

int Dimension::putMember(std::uint32_t id, int value) {
    switch (id) {
    case kWzProperty_Width: setElement(0, value); return 0;
    case kWzProperty_Height: setElement(1, value); return 0;
    default: return QvCore::kErrNotHandled;
    }
}

} // namespace Trelis
