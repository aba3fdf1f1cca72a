// World.h: resets the framework's process-wide state between tests.
#pragma once

namespace moxui {

// Empties the modal action queue, ends the theme, empties the default skin set, forgets the
// node manager (its owner deletes it), the keyboard filters, the focus and the hovered node,
// drops the paint recordings and clears the once-per-process window set-up. Nodes still alive
// stay alive: a test that leaks them is reported by the leak checker.
void ResetWorld();

} // namespace moxui
