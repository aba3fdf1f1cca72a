// TreeViewProperties.cpp: tree selections by item, and the selection read from the items.
#include "elements/TreeViewProperties.h"

#include "model/ElementBase.h"
#include "model/PropertyIds.h"

namespace Trelis {

void TreeViewProperties::resolveSelectionTarget(QvCore::Variant& value, ElementBase& element,
                                                const QvCore::Variant& target) {
    value.clear();
    if (target.isLiveObject()) resolveItemTarget(value, element, target);
}

void TreeViewProperties::getViewProperty(ElementBase& element, std::uint32_t id,
                                         QvCore::Variant& value) {
    if (id != kWzProperty_Selection) return ListBaseProperties::getViewProperty(element, id, value);
    QvCore::TISimpleArray<QvCore::LiveObject> items;
    collectSelectedItems(element, items);
    selectionOf(items, false, value);
}

void TreeViewProperties::collectSelectedItems(ElementBase& element,
                                              QvCore::TISimpleArray<QvCore::LiveObject>& items) {
    for (ElementBase* item : element.getChildren()) {
        if (item->hasWidget()) item->refreshPropertyFromView(kWzProperty_Selected);
        QvCore::Variant selected;
        item->get(kWzProperty_Selected, selected);
        if (selected.toBoolean()) items.append(item);
        collectSelectedItems(*item, items);
    }
}

} // namespace Trelis
