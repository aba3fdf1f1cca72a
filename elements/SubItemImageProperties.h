// SubItemImageProperties.h: the image member of a sub-item, shown by its owning item's widget.
#pragma once

#include "elements/ImageProperties.h"

namespace Trelis {

// One instance serves every sub-item: an ImageProperties (same table) whose pushes of `image` go
// to the owning item's list-item interface.
class SubItemImageProperties : public ImageProperties {
public:
    bool setViewProperty(ElementBase& subItem, std::uint32_t id,
                         const QvCore::Variant& value) override;
};

} // namespace Trelis
