// UIFontProperties.h: the read-only members of every font.
#pragma once

#include "model/PropertyComponent.h"
#include "qvcore/LiveComponent.h"

namespace Trelis {

// family, name, size, style and substitute; one instance is shared by all live fonts.
class UIFontProperties : public PropertyComponent<UIFontProperties, QvCore::LiveComponent> {
public:
    static const QvCore::LivePropertyInfo kRows[];

    int get(QvCore::LiveObject& object, std::uint32_t id, QvCore::Variant& value,
            QvCore::Error* error) override;
};

} // namespace Trelis
