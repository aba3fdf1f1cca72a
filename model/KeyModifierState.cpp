// KeyModifierState.cpp: the log text of the modifier keys.
#include "model/KeyModifierState.h"

namespace Trelis {

QvCore::String KeyModifierState::getLogInfo() const {
    QvCore::String text("Mods:");
    if (modifierKeyIsPressed(kCommand)) text += "cmd ";
    if (modifierKeyIsPressed(kShift)) text += "shift ";
    if (modifierKeyIsPressed(kControl)) text += "ctrl ";
    if (modifierKeyIsPressed(kAlt)) text += "alt ";
    return text;
}

} // namespace Trelis
