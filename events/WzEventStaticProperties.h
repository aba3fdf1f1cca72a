// WzEventStaticProperties.h: the phase constants of the "Event" class.
#pragma once

#include "model/SharedPropertyManager.h"
#include "qvcore/LiveComponent.h"

namespace Trelis {

// NOT_DISPATCHING 0 to BUBBLING_PHASE 3. Shared by every event of the classes that carry it.
class WzEventStaticProperties : public SharedManagerUser<QvCore::LiveComponent> {
public:
    WzEventStaticProperties();

    int get(QvCore::LiveObject& object, std::uint32_t id, QvCore::Variant& value,
            QvCore::Error* error) override;

    static int getInstanceCount() { return sManager.getInstanceCount(); }

private:
    static const QvCore::LivePropertyInfo kRows[];
    static SharedPropertyManager sManager;
};

} // namespace Trelis
