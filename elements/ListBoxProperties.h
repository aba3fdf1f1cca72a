// ListBoxProperties.h: the members of list boxes alone: `revealItem` and `columns`.
#pragma once

#include "model/PropertyComponent.h"
#include "model/UIElementProperties.h"

namespace Trelis {

// One instance serves every list box; the class's manager is shared. `columns` is the columns
// object the list box stores when it is made.
class ListBoxProperties : public PropertyComponent<ListBoxProperties, UIElementProperties> {
public:
    static const QvCore::LivePropertyInfo kRows[];

    int call(QvCore::LiveObject& object, std::uint32_t id, const QvCore::Array& args,
             QvCore::Variant& result, QvCore::Error* error) override;

    // Scrolls the item into view; -33 when the list or the item has no widget, or the list's
    // widget is no list.
    virtual void revealItem(ElementBase& list, ElementBase& item);

private:
    // The item an argument names: an index among the items (41 out of range), an item of the
    // list, or a text found among the items; anything else is 19.
    static ElementBase& findItemToReveal(ElementBase& list, const QvCore::Variant& what);
};

} // namespace Trelis
