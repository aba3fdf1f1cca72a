// HostSetup.h: simulates a host application that set the framework up itself, and the
// mnemonic display the user toggles.
#pragma once

namespace driver {

// Sets the framework up as a host application would before it starts the toolkit: a node
// manager owned by the driver (UI_NodeManager::Get answers it) with mnemonics enabled, a plain
// theme (Theme::Get) and the window set-up (OS_Window::UI_Initialize). The world reset undoes it.
// A second call does nothing.
void PreinitHost();
bool IsHostPreinitialized();
// Shows or hides mnemonics on the current node manager (nothing without one).
void SetMnemonicsDisplayed(bool displayed);
void ResetHostSetup();

} // namespace driver
