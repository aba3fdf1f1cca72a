// TrelisLayoutProperties.h: `Alignment` and `WritingDirection` on the global object.
#pragma once

#include "model/PropertyComponent.h"
#include "qvcore/LiveComponent.h"
#include "qvcore/LiveObject.h"

namespace Trelis {

// Answers each read with a fresh constants object. Held by the global object once registered.
class TrelisLayoutProperties
    : public PropertyComponent<TrelisLayoutProperties, QvCore::LiveComponent> {
public:
    static const QvCore::LivePropertyInfo kRows[];

    int get(QvCore::LiveObject& object, std::uint32_t id, QvCore::Variant& value,
            QvCore::Error* error) override;
};

// Gives the global object its `Alignment` and `WritingDirection` members.
void registerLayoutProperties(QvCore::LiveObject& global);

} // namespace Trelis
