// World.cpp: the reset of every stand-in, the framework first since it holds on to the others.
#include "driver/World.h"

#include "driver/AlertAnswers.h"
#include "driver/HostSetup.h"

#include "moxcore/World.h"
#include "moxui/World.h"
#include "win32/SimWorld.h"

namespace driver {

void ResetWorld() {
    ResetAlertAnswers();
    ResetHostSetup();
    moxui::ResetWorld();
    moxcore::ResetWorld();
    win32sim::ResetWorld();
}

} // namespace driver
