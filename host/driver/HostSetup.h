// HostSetup.h: simulates a host application that set the framework up itself, and the
// mnemonic display the user toggles.
#pragma once

namespace driver {

// Makes a node manager owned by the driver, so that UI_NodeManager::Get answers it as if the
// host had set the framework up; the world reset deletes it. A second call does nothing.
void PreinitHost();
bool IsHostPreinitialized();
// Shows or hides mnemonics on the current node manager (nothing without one).
void SetMnemonicsDisplayed(bool displayed);
void ResetHostSetup();

} // namespace driver
