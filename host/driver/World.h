// World.h: resets the whole simulated world between tests: the driver's own state, the
// framework (moxui), the host core (moxcore) and the simulated system (win32).
#pragma once

namespace driver {

void ResetWorld();

} // namespace driver
