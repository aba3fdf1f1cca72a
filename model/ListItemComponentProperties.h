// ListItemComponentProperties.h: the shared element members a list item keeps (`properties`,
// `parent`, `type`, `toSource`, `enabled`), with `type` changing the item's kind.
#pragma once

#include "model/ComponentProperties.h"
#include "model/NameRestrictedProperties.h"
#include "model/PropertyIds.h"

namespace Trelis {

// One instance serves every list item. Writing `type` is allowed on an item, unlike on other
// elements: the stored type word makes the item a plain item, a separator or a node, as long as
// the item's list or node takes that word.
class ListItemComponentProperties
    : public NameRestrictedProperties<ListItemComponentProperties, ComponentProperties> {
public:
    static constexpr const char* kKnownNames[] = {"properties", "parent", "type", "toSource",
                                                  "enabled"};
    static constexpr std::uint32_t kListedIds[] = {kWzProperty_CreationProps, kWzProperty_Parent,
                                                   kWzProperty_ToSource, kWzProperty_Type,
                                                   kWzProperty_Enabled};

    int put(QvCore::LiveObject& object, std::uint32_t id, const QvCore::Variant& value,
            QvCore::Error* error) override;
};

} // namespace Trelis
