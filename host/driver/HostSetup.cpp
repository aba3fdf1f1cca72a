// HostSetup.cpp: the driver's own node manager.
#include "driver/HostSetup.h"

#include "moxui/ui/OS_Window.h"
#include "moxui/ui/Theme.h"
#include "moxui/ui/UI_NodeManager.h"

#include "win32/Resources.h"

namespace driver {

namespace {

moxui::ui::OS_NodeManager* gHostManager = nullptr;

} // namespace

void PreinitHost() {
    if (gHostManager) return;
    gHostManager = new moxui::ui::OS_NodeManager;
    gHostManager->EnableMnemonics();
    moxui::ui::Theme::Initialize(new moxui::ui::Theme);
    moxui::ui::OS_Window::UI_Initialize(GetModuleHandleW(nullptr));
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
