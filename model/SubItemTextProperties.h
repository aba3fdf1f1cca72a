// SubItemTextProperties.h: the text members of a sub-item, shown by its owning item's widget.
#pragma once

#include "model/TextProperties.h"

namespace Trelis {

// One instance serves every sub-item: a TextProperties (same table) whose pushes of `text` go to
// the owning item's list-item interface; the other members are not pushed.
class SubItemTextProperties : public TextProperties {
public:
    bool setViewProperty(ElementBase& subItem, std::uint32_t id,
                         const QvCore::Variant& value) override;
};

} // namespace Trelis
