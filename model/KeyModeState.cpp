// KeyModeState.cpp: the log text of the lock modes.
#include "model/KeyModeState.h"

namespace Trelis {

QvCore::String KeyModeState::getLogInfo() const {
    QvCore::String text("Mode:");
    if (modeKeyIsActive(kCapsLock)) text += "capsLock ";
    if (modeKeyIsActive(kNumLock)) text += "numLock ";
    return text;
}

} // namespace Trelis
