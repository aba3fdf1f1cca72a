// TrelisFontProperties.h: `newFont` and `FontStyle` on the global object.
#pragma once

#include "model/SharedPropertyManager.h"
#include "qvcore/LiveComponent.h"

namespace Trelis {

// Held by the global object once registered; fonts come from the platform factory.
class TrelisFontProperties : public SharedManagerUser<QvCore::LiveComponent> {
public:
    TrelisFontProperties();

    int get(QvCore::LiveObject& object, std::uint32_t id, QvCore::Variant& value,
            QvCore::Error* error) override;
    int call(QvCore::LiveObject& object, std::uint32_t id, const QvCore::Array& args,
             QvCore::Variant& result, QvCore::Error* error) override;

    static int getInstanceCount() { return sManager.getInstanceCount(); }

private:
    static const QvCore::LivePropertyInfo kRows[];
    static SharedPropertyManager sManager;
};

} // namespace Trelis
