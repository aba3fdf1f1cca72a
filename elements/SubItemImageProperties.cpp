// SubItemImageProperties.cpp: a sub-item's image pushed to the widget of its owning item.
#include "elements/SubItemImageProperties.h"

#include "graphics/UIImage.h"
#include "model/PropertyIds.h"
#include "model/SubItemProperties.h"
#include "model/UIWidgetListItemInterface.h"

namespace Trelis {

bool SubItemImageProperties::setViewProperty(ElementBase& subItem, std::uint32_t id,
                                             const QvCore::Variant& value) {
    UIWidgetListItemInterface* item = SubItemProperties::getOwnerItemInterface(subItem);
    UIImage* image = imageOf(value);
    if (!item || id != kWzProperty_Icon || !image) return false;
    item->subItemSetImage(subItem, *image);
    return true;
}

} // namespace Trelis
