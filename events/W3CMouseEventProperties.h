// W3CMouseEventProperties.h: the members of "MouseEvent" objects.
#pragma once

#include "model/PropertyComponent.h"
#include "qvcore/LiveComponent.h"

namespace Trelis {

// Button, positions, modifier booleans, related target, the detail of press and click events,
// getModifierState and initMouseEvent. Shared by every mouse event; read-only members.
class W3CMouseEventProperties
    : public PropertyComponent<W3CMouseEventProperties, QvCore::LiveComponent> {
public:
    static const QvCore::LivePropertyInfo kRows[];

    int get(QvCore::LiveObject& object, std::uint32_t id, QvCore::Variant& value,
            QvCore::Error* error) override;
    int call(QvCore::LiveObject& object, std::uint32_t id, const QvCore::Array& args,
             QvCore::Variant& result, QvCore::Error* error) override;
};

} // namespace Trelis
