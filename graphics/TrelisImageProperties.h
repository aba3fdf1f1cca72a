// TrelisImageProperties.h: `newImage` on the global object.
#pragma once

#include "model/PropertyComponent.h"
#include "qvcore/LiveComponent.h"

namespace Trelis {

// Held by the global object once registered; images come from the platform factory.
class TrelisImageProperties
    : public PropertyComponent<TrelisImageProperties, QvCore::LiveComponent> {
public:
    static const QvCore::LivePropertyInfo kRows[];

    int call(QvCore::LiveObject& object, std::uint32_t id, const QvCore::Array& args,
             QvCore::Variant& result, QvCore::Error* error) override;
};

} // namespace Trelis
