// World.cpp: the reset of the framework's state.
#include "moxui/World.h"

#include "moxui/skins/SkinManager.h"
#include "moxui/ui/FocusManager.h"
#include "moxui/ui/InputRouter.h"
#include "moxui/ui/ModalLoop.h"
#include "moxui/ui/OS_Window.h"
#include "moxui/ui/Painter.h"
#include "moxui/ui/Theme.h"
#include "moxui/ui/UI_NodeManager.h"

namespace moxui {

void ResetWorld() {
    ui::ModalLoop::Reset();
    ui::Theme::Terminate();
    skins::SkinManager::Reset();
    ui::UI_NodeManager::Reset();
    ui::FocusManager::Reset();
    ui::InputRouter::Reset();
    ui::Painter::Reset();
    ui::OS_Window::ResetSetUp();
}

} // namespace moxui
