// ListItemTextProperties.h: the one text member a list item keeps, `text`.
#pragma once

#include "model/NameRestrictedProperties.h"
#include "model/PropertyIds.h"
#include "model/TextProperties.h"

namespace Trelis {

// One instance serves every list item: a TextProperties that knows only the name "text".
class ListItemTextProperties
    : public NameRestrictedProperties<ListItemTextProperties, TextProperties> {
public:
    static constexpr const char* kKnownNames[] = {"text"};
    static constexpr std::uint32_t kListedIds[] = {kWzProperty_Text};
};

} // namespace Trelis
