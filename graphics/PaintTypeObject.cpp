// PaintTypeObject.cpp: the rows and reads of the brush and pen type constants.
#include "graphics/PaintTypeObject.h"

#include "graphics/PaintArguments.h"
#include "model/PropertyFlags.h"

namespace Trelis {

template <class Derived>
const QvCore::LivePropertyInfo PaintTypeObject<Derived>::kRows[] = {
    {"SOLID_COLOR", kSolidColor, kFlagsReadOnly, nullptr},
    {"THEME_COLOR", kThemeColor, kFlagsReadOnly, nullptr},
    {}, // end of table
};

template <class Derived>
int PaintTypeObject<Derived>::get(std::uint32_t id, QvCore::Variant& value, QvCore::Error* error) {
    if (id > kThemeColor) return this->notMine(id, error);
    value = QvCore::Variant(static_cast<int>(id));
    return 0;
}

template class PaintTypeObject<BrushTypeObject>;
template class PaintTypeObject<PenTypeObject>;

} // namespace Trelis
