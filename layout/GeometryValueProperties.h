// GeometryValueProperties.h: the named members of the geometry values (the components Bounds,
// Rectangle, Dimension and Point).
#pragma once

#include "model/SharedPropertyManager.h"
#include "qvcore/LiveComponent.h"

namespace Trelis {

// Names the members; get and put go to the value object's own get and put. One instance of each
// class is shared by the live values of a geometry class.
class GeometryValueProperties : public SharedManagerUser<QvCore::LiveComponent> {
public:
    int get(QvCore::LiveObject& object, std::uint32_t id, QvCore::Variant& value,
            QvCore::Error* error) override;
    int put(QvCore::LiveObject& object, std::uint32_t id, const QvCore::Variant& value,
            QvCore::Error* error) override;

protected:
    explicit GeometryValueProperties(SharedPropertyManager& manager) : SharedManagerUser(manager) {}
};

// left, top, right, bottom.
class BoundsProperties : public GeometryValueProperties {
public:
    BoundsProperties() : GeometryValueProperties(sManager) {}
    static int getInstanceCount() { return sManager.getInstanceCount(); }

private:
    static const QvCore::LivePropertyInfo kRows[];
    static SharedPropertyManager sManager;
};

// x, y, width, height.
class RectangleProperties : public GeometryValueProperties {
public:
    RectangleProperties() : GeometryValueProperties(sManager) {}
    static int getInstanceCount() { return sManager.getInstanceCount(); }

private:
    static const QvCore::LivePropertyInfo kRows[];
    static SharedPropertyManager sManager;
};

// width, height.
class DimensionProperties : public GeometryValueProperties {
public:
    DimensionProperties() : GeometryValueProperties(sManager) {}
    static int getInstanceCount() { return sManager.getInstanceCount(); }

private:
    static const QvCore::LivePropertyInfo kRows[];
    static SharedPropertyManager sManager;
};

// x, y.
class PointProperties : public GeometryValueProperties {
public:
    PointProperties() : GeometryValueProperties(sManager) {}
    static int getInstanceCount() { return sManager.getInstanceCount(); }

private:
    static const QvCore::LivePropertyInfo kRows[];
    static SharedPropertyManager sManager;
};

} // namespace Trelis
