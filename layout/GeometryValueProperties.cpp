// GeometryValueProperties.cpp: the row tables of the geometry values.
#include "layout/GeometryValueProperties.h"

#include "model/PropertyFlags.h"
#include "model/PropertyIds.h"
#include "qvcore/LiveObject.h"

namespace Trelis {

int GeometryValueProperties::get(QvCore::LiveObject& object, std::uint32_t id,
                                 QvCore::Variant& value, QvCore::Error* error) {
    return setError(object.get(id, value, nullptr), id, error);
}

int GeometryValueProperties::put(QvCore::LiveObject& object, std::uint32_t id,
                                 const QvCore::Variant& value, QvCore::Error* error) {
    return setError(object.put(id, value, nullptr), id, error);
}

const QvCore::LivePropertyInfo BoundsProperties::kRows[] = {
    {"left", kWzProperty_Left, kFlagsReadWrite, nullptr},
    {"right", kWzProperty_Right, kFlagsReadWrite, nullptr},
    {"top", kWzProperty_Top, kFlagsReadWrite, nullptr},
    {"bottom", kWzProperty_Bottom, kFlagsReadWrite, nullptr},
    {}, // end of table
};

const QvCore::LivePropertyInfo RectangleProperties::kRows[] = {
    {"x", kWzProperty_X, kFlagsReadWrite, nullptr},
    {"y", kWzProperty_Y, kFlagsReadWrite, nullptr},
    {"width", kWzProperty_Width, kFlagsReadWrite, nullptr},
    {"height", kWzProperty_Height, kFlagsReadWrite, nullptr},
    {}, // end of table
};

const QvCore::LivePropertyInfo DimensionProperties::kRows[] = {
    {"width", kWzProperty_Width, kFlagsReadWrite, nullptr},
    {"height", kWzProperty_Height, kFlagsReadWrite, nullptr},
    {}, // end of table
};

const QvCore::LivePropertyInfo PointProperties::kRows[] = {
    {"x", kWzProperty_X, kFlagsReadWrite, nullptr},
    {"y", kWzProperty_Y, kFlagsReadWrite, nullptr},
    {}, // end of table
};
} // namespace Trelis
