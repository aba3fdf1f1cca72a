// PaintTypeObject.h: the `BrushType` and `PenType` constants SOLID_COLOR and THEME_COLOR.
#pragma once

#include "model/PropertyComponent.h"
#include "qvcore/LiveObject.h"

namespace Trelis {

// Read-only members whose ids are their values; a fresh object on every read.
template <class Derived>
class PaintTypeObject : public PropertyComponent<Derived, QvCore::LiveObject> {
public:
    static const QvCore::LivePropertyInfo kRows[];

    using QvCore::LiveObject::get;
    int get(std::uint32_t id, QvCore::Variant& value, QvCore::Error* error = nullptr) override;
};

// Two classes, so that each counts its own instances and builds its own manager.
class BrushTypeObject : public PaintTypeObject<BrushTypeObject> {};
class PenTypeObject : public PaintTypeObject<PenTypeObject> {};

extern template class PaintTypeObject<BrushTypeObject>;
extern template class PaintTypeObject<PenTypeObject>;

} // namespace Trelis
