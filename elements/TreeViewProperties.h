// TreeViewProperties.h: `itemSize` and `selection` of tree views, whose selection is made of
// items at any depth and never of indexes.
#pragma once

#include "elements/ListBaseProperties.h"

namespace Trelis {

// One instance serves every tree view; it shares the list members' table and manager. A
// selection target is an item inside the tree; any other value selects nothing.
class TreeViewProperties : public ListBaseProperties {
public:
    void getViewProperty(ElementBase& element, std::uint32_t id, QvCore::Variant& value) override;
    void resolveSelectionTarget(QvCore::Variant& value, ElementBase& element,
                                const QvCore::Variant& target) override;

    // Every item whose `selected` reads true, depth first in child order; an item with a
    // widget reads it from the widget first.
    virtual void collectSelectedItems(ElementBase& element,
                                      QvCore::TISimpleArray<QvCore::LiveObject>& items);
};

} // namespace Trelis
