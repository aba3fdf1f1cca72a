// ModalLoop.cpp: the action queue and the loop depth.
#include "moxui/ui/ModalLoop.h"

#include <deque>

namespace moxui::ui {

namespace {

struct ModalWorld {
    std::deque<ModalLoop::Action> actions;
    int depth = 0;
};

ModalWorld* gWorld = nullptr;

ModalWorld& world() {
    if (!gWorld) gWorld = new ModalWorld;
    return *gWorld;
}

} // namespace

ModalStarvedError::ModalStarvedError(const std::string& title)
    : std::runtime_error("modal loop starved: dialog \"" + title +
                         "\" is still open and no driver action is queued; queue the actions that "
                         "close it before showing it") {}

void ModalLoop::QueueAction(Action action) {
    if (action) world().actions.push_back(std::move(action));
}

int ModalLoop::GetPendingActionCount() {
    return static_cast<int>(world().actions.size());
}

bool ModalLoop::RunNextAction() {
    if (world().actions.empty()) return false;
    Action action = std::move(world().actions.front());
    world().actions.pop_front();
    action();
    return true;
}

int ModalLoop::GetDepth() {
    return world().depth;
}

ModalLoop::Scope::Scope() {
    ++world().depth;
}

ModalLoop::Scope::~Scope() {
    --world().depth;
}

void ModalLoop::Reset() {
    delete gWorld;
    gWorld = nullptr;
}

} // namespace moxui::ui
