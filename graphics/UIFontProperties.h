// UIFontProperties.h: the read-only members of every font.
#pragma once

#include "model/SharedPropertyManager.h"
#include "qvcore/LiveComponent.h"

namespace Trelis {

// family, name, size, style and substitute; one instance is shared by all live fonts.
class UIFontProperties : public SharedManagerUser<QvCore::LiveComponent> {
public:
    UIFontProperties();

    int get(QvCore::LiveObject& object, std::uint32_t id, QvCore::Variant& value,
            QvCore::Error* error) override;

private:
    static const QvCore::LivePropertyInfo kRows[];
    static SharedPropertyManager sManager;
};

} // namespace Trelis
