// GeometryValueProperties.h: the named members of the geometry values (the components Bounds,
// Rectangle, Dimension and Point).
#pragma once

#include "model/PropertyComponent.h"
#include "qvcore/LiveComponent.h"

namespace Trelis {

// Names the members; get and put go to the value object's own get and put. One instance of each
// class below is shared by the live values of a geometry class.
class GeometryValueProperties : public QvCore::LiveComponent {
public:
    int get(QvCore::LiveObject& object, std::uint32_t id, QvCore::Variant& value,
            QvCore::Error* error) override;
    int put(QvCore::LiveObject& object, std::uint32_t id, const QvCore::Variant& value,
            QvCore::Error* error) override;
};

// left, top, right, bottom.
class BoundsProperties : public PropertyComponent<BoundsProperties, GeometryValueProperties> {
public:
    static const QvCore::LivePropertyInfo kRows[];
};

// x, y, width, height.
class RectangleProperties : public PropertyComponent<RectangleProperties, GeometryValueProperties> {
public:
    static const QvCore::LivePropertyInfo kRows[];
};

// width, height.
class DimensionProperties : public PropertyComponent<DimensionProperties, GeometryValueProperties> {
public:
    static const QvCore::LivePropertyInfo kRows[];
};

// x, y.
class PointProperties : public PropertyComponent<PointProperties, GeometryValueProperties> {
public:
    static const QvCore::LivePropertyInfo kRows[];
};

} // namespace Trelis
