// Bounds.cpp: the script rectangle value.
#include "layout/Bounds.h"

#include "layout/GeometryValueProperties.h"
#include "model/PropertyIds.h"
#include "model/SharedComponent.h"
#include "qvcore/ErrorCodes.h"

namespace Trelis {

namespace {

SharedComponent<BoundsProperties> sBoundsProperties;
SharedComponent<RectangleProperties> sRectangleProperties;

enum Side { kLeft, kTop, kRight, kBottom };

// From x, y, width and height when the object has "x", else from its four sides.
void readBoundsProperties(QvCore::LiveObject& object, GeometryValues& values) {
    if (GeometryValue::hasNamed(object, "x")) {
        const int x = GeometryValue::readNamedInt(object, "x");
        const int y = GeometryValue::readNamedInt(object, "y");
        values = {x, y, addCoordinates(x, GeometryValue::readNamedInt(object, "width")),
                  addCoordinates(y, GeometryValue::readNamedInt(object, "height"))};
        return;
    }
    values = {GeometryValue::readNamedInt(object, "left"),
              GeometryValue::readNamedInt(object, "top"),
              GeometryValue::readNamedInt(object, "right"),
              GeometryValue::readNamedInt(object, "bottom")};
}

const GeometryValue::Form kBoundsForm = {4, true, false, false, readBoundsProperties};

} // namespace

Bounds::Bounds()
    : Bounds(GeometryValues{kUnsetLeftTop, kUnsetLeftTop, kUnsetRightBottom, kUnsetRightBottom}) {}

Bounds::Bounds(int left, int top, int right, int bottom)
    : Bounds(GeometryValues{left, top, right, bottom}) {}

Bounds::Bounds(double left, double top, double right, double bottom)
    : Bounds(GeometryValues{roundToGeometryInt(left), roundToGeometryInt(top),
                            roundToGeometryInt(right), roundToGeometryInt(bottom)}) {}

Bounds::Bounds(const GeometryValue& other)
    : Bounds(
          GeometryValues{other.element(0), other.element(1), other.element(2), other.element(3)}) {}

Bounds::Bounds(const QvCore::Variant& value) : Bounds(readScriptValue(value, kBoundsForm)) {}

Bounds::Bounds(const GeometryValues& values)
    : GeometryValue(u"Bounds", kInterfaceID, 4, false, values) {
    addComponent(sBoundsProperties.acquire());
    addComponent(sRectangleProperties.acquire());
}

Bounds::~Bounds() {
    removeComponent(sRectangleProperties.get());
    removeComponent(sBoundsProperties.get());
    sRectangleProperties.release();
    sBoundsProperties.release();
}

bool Bounds::isComplete() const {
    return getLeft() != kUnsetLeftTop && getTop() != kUnsetLeftTop &&
           getRight() != kUnsetRightBottom && getBottom() != kUnsetRightBottom;
}

int Bounds::getMember(std::uint32_t id, QvCore::Variant& value) {
    const int left = getLeft(), top = getTop(), right = getRight(), bottom = getBottom();
    const auto side = [&](int coordinate, int unset) {
        if (coordinate != unset) value = QvCore::Variant(coordinate);
        return 0;
    };
    // A size is undefined while its far side is unset, and the far side while the near one is.
    const auto extent = [&](int nearSide, int farSide) {
        if (farSide == kUnsetRightBottom) return 0;
        value = QvCore::Variant(nearSide == kUnsetLeftTop ? farSide
                                                          : subtractCoordinates(farSide, nearSide));
        return 0;
    };
    switch (id) {
    case kWzProperty_Left:
    case kWzProperty_X: return side(left, kUnsetLeftTop);
    case kWzProperty_Top:
    case kWzProperty_Y: return side(top, kUnsetLeftTop);
    case kWzProperty_Right: return side(right, kUnsetRightBottom);
    case kWzProperty_Bottom: return side(bottom, kUnsetRightBottom);
    case kWzProperty_Width: return extent(left, right);
    case kWzProperty_Height: return extent(top, bottom);
    default: return QvCore::kErrNotHandled;
    }
}

int Bounds::putMember(std::uint32_t id, int value) {
    // Setting an unset near side moves a set far side along, so the size stays.
    const auto nearSide = [&](int nearIndex, int farIndex) {
        if (element(nearIndex) == kUnsetLeftTop && element(farIndex) != kUnsetRightBottom)
            setElement(farIndex, addCoordinates(element(farIndex), value));
        setElement(nearIndex, value);
        return 0;
    };
    const auto extent = [&](int nearIndex, int farIndex) {
        const int nearCoordinate = element(nearIndex);
        setElement(farIndex,
                   nearCoordinate == kUnsetLeftTop ? value : addCoordinates(nearCoordinate, value));
        return 0;
    };
    switch (id) {
    case kWzProperty_Left:
    case kWzProperty_X: return nearSide(kLeft, kRight);
    case kWzProperty_Top:
    case kWzProperty_Y: return nearSide(kTop, kBottom);
    case kWzProperty_Right: setElement(kRight, value); return 0;
    case kWzProperty_Bottom: setElement(kBottom, value); return 0;
    case kWzProperty_Width: return extent(kLeft, kRight);
    case kWzProperty_Height: return extent(kTop, kBottom);
    default: return QvCore::kErrNotHandled;
    }
}

} // namespace Trelis
