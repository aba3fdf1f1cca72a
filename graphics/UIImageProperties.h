// UIImageProperties.h: the read-only members of every image.
#pragma once

#include "model/PropertyComponent.h"
#include "qvcore/LiveComponent.h"

namespace Trelis {

// format, name, pathname and size of the normal state; one instance is shared by all images.
class UIImageProperties : public PropertyComponent<UIImageProperties, QvCore::LiveComponent> {
public:
    static const QvCore::LivePropertyInfo kRows[];

    int get(QvCore::LiveObject& object, std::uint32_t id, QvCore::Variant& value,
            QvCore::Error* error) override;
};

} // namespace Trelis
