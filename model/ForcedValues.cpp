// ForcedValues.cpp: the forced fill pair and the put through the next component.
#include "model/ForcedValues.h"

#include "model/ErrorCodes.h"
#include "model/RuntimeError.h"
#include "qvcore/Array.h"
#include "qvcore/LiveComponent.h"
#include "qvcore/LiveObject.h"
#include "qvcore/Variant.h"

namespace Trelis {

QvCore::Variant fillInBothDirections() {
    QvCore::Array pair;
    pair.append(QvCore::Variant("fill"));
    pair.append(QvCore::Variant("fill"));
    return QvCore::Variant(std::move(pair));
}

int putThroughNextComponent(QvCore::LiveObject& object, const QvCore::LiveComponent& after,
                            std::uint32_t id, const QvCore::Variant& value, QvCore::Error* error) {
    QvCore::LiveComponent* next = object.getComponent(id, &after);
    if (!next) throw RuntimeError(kErrNoPlatformObject);
    return next->put(object, id, value, error);
}

} // namespace Trelis
