// GeometryValueProperties.cpp: the row tables of the geometry values.
#include "layout/GeometryValueProperties.h"

#include "qvcore/LiveObject.h"

namespace Trelis {

namespace {

constexpr std::uint32_t kFlagsReadWrite = 0xff0042;

} // namespace

int GeometryValueProperties::get(QvCore::LiveObject& object, std::uint32_t id,
                                 QvCore::Variant& value, QvCore::Error* error) {
    return setError(object.get(id, value, nullptr), id, error);
}

int GeometryValueProperties::put(QvCore::LiveObject& object, std::uint32_t id,
                                 const QvCore::Variant& value, QvCore::Error* error) {
    return setError(object.put(id, value, nullptr), id, error);
}

const QvCore::LivePropertyInfo BoundsProperties::kRows[] = {
    {"left", 'left', kFlagsReadWrite, nullptr},
    {"right", 'rite', kFlagsReadWrite, nullptr},
    {"top", 'top ', kFlagsReadWrite, nullptr},
    {"bottom", 'botm', kFlagsReadWrite, nullptr},
    {}, // end of table
};
SharedPropertyManager BoundsProperties::sManager(BoundsProperties::kRows);

const QvCore::LivePropertyInfo RectangleProperties::kRows[] = {
    {"x", 'x   ', kFlagsReadWrite, nullptr},
    {"y", 'y   ', kFlagsReadWrite, nullptr},
    {"width", 'wdth', kFlagsReadWrite, nullptr},
    {"height", 'hite', kFlagsReadWrite, nullptr},
    {}, // end of table
};
SharedPropertyManager RectangleProperties::sManager(RectangleProperties::kRows);

const QvCore::LivePropertyInfo DimensionProperties::kRows[] = {
    {"width", 'wdth', kFlagsReadWrite, nullptr},
    {"height", 'hite', kFlagsReadWrite, nullptr},
    {}, // end of table
};
SharedPropertyManager DimensionProperties::sManager(DimensionProperties::kRows);

const QvCore::LivePropertyInfo PointProperties::kRows[] = {
    {"x", 'x   ', kFlagsReadWrite, nullptr},
    {"y", 'y   ', kFlagsReadWrite, nullptr},
    {}, // end of table
};
SharedPropertyManager PointProperties::sManager(PointProperties::kRows);

} // namespace Trelis
