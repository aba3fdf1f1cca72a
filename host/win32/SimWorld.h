// SimWorld.h: resets the whole simulated Windows world (windows, keyboard, monitors, resources,
// version) to its defaults; test fixtures call it between tests.
#pragma once

namespace win32sim {

void ResetWorld();

} // namespace win32sim
