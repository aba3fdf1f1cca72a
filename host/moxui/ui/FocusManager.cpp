// FocusManager.cpp: focus per root and the focus-changed notifications.
#include "moxui/ui/FocusManager.h"

#include "moxui/ui/UI_Node.h"

#include <map>
#include <utility>

namespace moxui::ui {

namespace {

struct FocusWorld {
    std::map<const UI_Node*, UI_Node*> focus; // root -> focused node
    int lastReason = 0;
};

FocusWorld* gWorld = nullptr;

FocusWorld& world() {
    if (!gWorld) gWorld = new FocusWorld;
    return *gWorld;
}

// Calls the focus functions of the node and of its ancestors; every node and function is held
// for the duration, as a function may release them.
void notifyChain(UI_Node* changed, int reason) {
    std::vector<std::pair<UI_NodeP, boost::shared_ptr<FocusChangedFunction>>> calls;
    for (UI_Node* node = changed; node; node = node->UI_GetParentNode())
        if (const auto& function = node->GetFocusChangedFunction())
            calls.emplace_back(node, function);
    UI_NodeP keep(changed);
    for (const auto& call : calls)
        if (!call.second->empty()) (*call.second)(changed, reason);
}

} // namespace

void FocusManager::GainFocus(UI_Node& node, int reason) {
    UI_NodeP keep(&node);
    UI_Node* root = node.UI_GetRootNode();
    UI_Node*& slot = world().focus[root];
    UI_NodeP old(slot);
    if (old.get() == &node) return;
    slot = &node;
    world().lastReason = reason;
    if (old) notifyChain(old.get(), reason);
    notifyChain(&node, reason);
}

void FocusManager::LoseFocus(UI_Node& node) {
    UI_NodeP keep(&node);
    auto it = world().focus.find(node.UI_GetRootNode());
    if (it == world().focus.end() || it->second != &node) return;
    world().focus.erase(it);
    world().lastReason = UI_Node::kFocusReasonLost;
    notifyChain(&node, UI_Node::kFocusReasonLost);
}

UI_Node* FocusManager::GetFocus(UI_Node& root) {
    auto it = world().focus.find(&root);
    return it == world().focus.end() ? nullptr : it->second;
}

int FocusManager::GetLastReason() {
    return world().lastReason;
}

void FocusManager::ForgetNode(const UI_Node* node) {
    if (!gWorld) return;
    ForgetRoot(node);
    for (auto it = gWorld->focus.begin(); it != gWorld->focus.end();)
        it = it->second == node ? gWorld->focus.erase(it) : std::next(it);
}

void FocusManager::ForgetRoot(const UI_Node* root) {
    if (gWorld) gWorld->focus.erase(root);
}

void FocusManager::ForgetSubtree(const UI_Node* top) {
    if (!gWorld) return;
    for (auto it = gWorld->focus.begin(); it != gWorld->focus.end();) {
        const bool inside = it->second == top || it->second->IsDescendantOf(top);
        it = inside ? gWorld->focus.erase(it) : std::next(it);
    }
}

void FocusManager::Reset() {
    delete gWorld;
    gWorld = nullptr;
}

} // namespace moxui::ui
