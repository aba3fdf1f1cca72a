// SubItemTextProperties.cpp: a sub-item's text pushed to the widget of its owning item.
#include "model/SubItemTextProperties.h"

#include "model/PropertyIds.h"
#include "model/SubItemProperties.h"
#include "model/UIWidgetListItemInterface.h"

namespace Trelis {

bool SubItemTextProperties::setViewProperty(ElementBase& subItem, std::uint32_t id,
                                            const QvCore::Variant& value) {
    UIWidgetListItemInterface* item = SubItemProperties::getOwnerItemInterface(subItem);
    if (!item || id != kWzProperty_Text) return false;
    item->subItemSetText(subItem, value.toString());
    return true;
}

} // namespace Trelis
