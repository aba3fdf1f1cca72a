// SubItemProperties.h: the members of a list item's sub-item (the text and image of one extra
// column): `parent` and `toString`.
#pragma once

#include "model/PropertyComponent.h"
#include "model/UIElementProperties.h"

namespace Trelis {

class UIWidgetListItemInterface;

// One instance serves every sub-item; the class's manager is shared. A sub-item's parent is the
// item that owns it, and its text and image are shown by that item's widget.
class SubItemProperties : public PropertyComponent<SubItemProperties, UIElementProperties> {
public:
    static const QvCore::LivePropertyInfo kRows[];

    // toString: the text, or the image's text when the text is empty.
    int call(QvCore::LiveObject& object, std::uint32_t id, const QvCore::Array& args,
             QvCore::Variant& result, QvCore::Error* error) override;

    // The list-item interface of the owning item's widget, null when there is none.
    static UIWidgetListItemInterface* getOwnerItemInterface(ElementBase& subItem);
};

} // namespace Trelis
