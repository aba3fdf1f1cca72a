// TrelisImageProperties.h: `newImage` on the global object.
#pragma once

#include "model/SharedPropertyManager.h"
#include "qvcore/LiveComponent.h"

namespace Trelis {

// Held by the global object once registered; images come from the platform factory.
class TrelisImageProperties : public SharedManagerUser<QvCore::LiveComponent> {
public:
    TrelisImageProperties();

    int call(QvCore::LiveObject& object, std::uint32_t id, const QvCore::Array& args,
             QvCore::Variant& result, QvCore::Error* error) override;

    static int getInstanceCount() { return sManager.getInstanceCount(); }

private:
    static const QvCore::LivePropertyInfo kRows[];
    static SharedPropertyManager sManager;
};

} // namespace Trelis
