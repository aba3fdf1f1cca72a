// HostKeyState.h: the modifier keys and lock modes of the keyboard at this moment.
#pragma once

namespace Trelis {

// KeyModifierState bits: shift 1, control 2, alt 4, either Windows key 8, each while held.
unsigned currentKeyModifierState();
// KeyModeState bits: caps lock 1, num lock 2, each while toggled on.
unsigned currentKeyModeState();

} // namespace Trelis
