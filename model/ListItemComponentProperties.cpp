// ListItemComponentProperties.cpp: the item's type word, stored so that the item changes its kind.
#include "model/ListItemComponentProperties.h"

#include "model/ElementBase.h"
#include "model/ErrorCodes.h"
#include "model/RuntimeError.h"

namespace Trelis {

int ListItemComponentProperties::put(QvCore::LiveObject& object, std::uint32_t id,
                                     const QvCore::Variant& value, QvCore::Error* error) {
    if (id != kWzProperty_Type) return ComponentProperties::put(object, id, value, error);
    return withElement(object, id, error, [&](ElementBase& item) {
        const QvCore::String type = value.toString();
        // A word the list would not take for a new item would leave a kind it cannot show.
        if (ElementBase* list = item.getParent(); list && !list->canAddChildType(type))
            throw RuntimeError(kErrUnknownType, type);
        item.setPropertyValue(kWzProperty_Type, QvCore::Variant(type), false, nullptr);
        return 0;
    });
}

} // namespace Trelis
