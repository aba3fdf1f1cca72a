// TrelisLayoutProperties.h: `Alignment` and `WritingDirection` on the global object.
#pragma once

#include "model/SharedPropertyManager.h"
#include "qvcore/LiveComponent.h"
#include "qvcore/LiveObject.h"

namespace Trelis {

// Answers each read with a fresh constants object. Held by the global object once registered.
class TrelisLayoutProperties : public SharedManagerUser<QvCore::LiveComponent> {
public:
    TrelisLayoutProperties();

    int get(QvCore::LiveObject& object, std::uint32_t id, QvCore::Variant& value,
            QvCore::Error* error) override;

    static int getInstanceCount() { return sManager.getInstanceCount(); }

private:
    static const QvCore::LivePropertyInfo kRows[];
    static SharedPropertyManager sManager;
};

// Gives the global object its `Alignment` and `WritingDirection` members.
void registerLayoutProperties(QvCore::LiveObject& global);

} // namespace Trelis
