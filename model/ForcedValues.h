// ForcedValues.h: the values that kind components force on members that an earlier component
// stores, and the hand-over to that component.
#pragma once

#include "qvcore/Forward.h"

#include <cstdint>

namespace Trelis {

// ["fill", "fill"]: pages of tabbed panels always fill their parent in both directions.
QvCore::Variant fillInBothDirections();

// Puts the value through the next component of the object, after the given one, that answers
// the id, and answers its code; RuntimeError -33 when no later component answers it.
int putThroughNextComponent(QvCore::LiveObject& object, const QvCore::LiveComponent& after,
                            std::uint32_t id, const QvCore::Variant& value, QvCore::Error* error);

} // namespace Trelis
