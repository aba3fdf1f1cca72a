// WzUIEventProperties.h: the members that a "UIEvent" adds (view, detail, initUIEvent).
#pragma once

#include "model/PropertyComponent.h"
#include "qvcore/LiveComponent.h"

namespace Trelis {

// Shared by every event object of the "UIEvent" classes; read-only members.
class WzUIEventProperties : public PropertyComponent<WzUIEventProperties, QvCore::LiveComponent> {
public:
    static const QvCore::LivePropertyInfo kRows[];

    static constexpr std::uint32_t kDetailID = 1101;

    int get(QvCore::LiveObject& object, std::uint32_t id, QvCore::Variant& value,
            QvCore::Error* error) override;
    int call(QvCore::LiveObject& object, std::uint32_t id, const QvCore::Array& args,
             QvCore::Variant& result, QvCore::Error* error) override;
};

} // namespace Trelis
