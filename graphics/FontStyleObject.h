// FontStyleObject.h: the `FontStyle` constants REGULAR, BOLD, ITALIC and BOLDITALIC.
#pragma once

#include "model/PropertyComponent.h"
#include "qvcore/LiveObject.h"

namespace Trelis {

// Read-only members whose ids are their values; a fresh object on every read.
class FontStyleObject : public PropertyComponent<FontStyleObject, QvCore::LiveObject> {
public:
    static const QvCore::LivePropertyInfo kRows[];

    using QvCore::LiveObject::get;
    int get(std::uint32_t id, QvCore::Variant& value, QvCore::Error* error = nullptr) override;
};

} // namespace Trelis
