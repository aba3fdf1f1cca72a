// HostSetup.cpp: the driver's own node manager.
#include "driver/HostSetup.h"

#include "moxui/ui/UI_NodeManager.h"

namespace driver {

namespace {

moxui::ui::OS_NodeManager* gHostManager = nullptr;

} // namespace

void PreinitHost() {
    if (!gHostManager) gHostManager = new moxui::ui::OS_NodeManager;
}

bool IsHostPreinitialized() {
    return gHostManager != nullptr;
}

void SetMnemonicsDisplayed(bool displayed) {
    if (auto* manager = moxui::ui::UI_NodeManager::Get(true))
        manager->SetMnemonicsDisplayed(displayed);
}

void ResetHostSetup() {
    delete gHostManager;
    gHostManager = nullptr;
}

} // namespace driver
