// ModifierStateQuery.h: getModifierState of keyboard and mouse events, by modifier or lock name.
#pragma once

#include "qvcore/String.h"
#include "qvcore/Variant.h"

namespace Trelis {

// "control", "shift", "alt", "meta"/"win" test the modifier bits, "capslock" and "numlock" the
// mode bits (any case); result is that boolean, or undefined for any other name.
void queryModifierState(const QvCore::String& name, unsigned int modifierBits,
                        unsigned int modeBits, QvCore::Variant& result);

} // namespace Trelis
