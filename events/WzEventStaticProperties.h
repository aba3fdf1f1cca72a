// WzEventStaticProperties.h: the phase constants of the "Event" class.
#pragma once

#include "model/PropertyComponent.h"
#include "qvcore/LiveComponent.h"

namespace Trelis {

// NOT_DISPATCHING 0 to BUBBLING_PHASE 3. Shared by every event of the classes that carry it.
class WzEventStaticProperties
    : public PropertyComponent<WzEventStaticProperties, QvCore::LiveComponent> {
public:
    static const QvCore::LivePropertyInfo kRows[];

    int get(QvCore::LiveObject& object, std::uint32_t id, QvCore::Variant& value,
            QvCore::Error* error) override;
};

} // namespace Trelis
