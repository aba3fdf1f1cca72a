// UI_NodeManager.cpp: the current manager and the filter registrations.
#include "moxui/ui/UI_NodeManager.h"

#include <algorithm>

namespace moxui::ui {

namespace {

UI_NodeManager* gManager = nullptr;
std::vector<KeyboardEventFilterRegistration*>* gFilters = nullptr;

std::vector<KeyboardEventFilterRegistration*>& filters() {
    if (!gFilters) gFilters = new std::vector<KeyboardEventFilterRegistration*>;
    return *gFilters;
}

} // namespace

KeyboardEventFilterRegistration::~KeyboardEventFilterRegistration() {
    if (!gFilters) return;
    gFilters->erase(std::remove(gFilters->begin(), gFilters->end(), this), gFilters->end());
}

UI_NodeManager::UI_NodeManager() {
    if (!gManager) gManager = this;
}

UI_NodeManager::~UI_NodeManager() {
    if (gManager == this) gManager = nullptr;
}

UI_NodeManager* UI_NodeManager::Get(bool) {
    return gManager;
}

std::unique_ptr<KeyboardEventFilterRegistration>
UI_NodeManager::AddAndRemoveKeyboardEventFilterNode(UI_NodeManager*, UI_Node* node, int) {
    if (!node) return nullptr;
    std::unique_ptr<KeyboardEventFilterRegistration> registration(
        new KeyboardEventFilterRegistration(node));
    filters().push_back(registration.get());
    return registration;
}

std::vector<UI_Node*> UI_NodeManager::GetKeyboardEventFilterNodes() {
    std::vector<UI_Node*> nodes;
    for (const auto* registration : filters())
        if (registration->mNode) nodes.push_back(registration->mNode);
    return nodes;
}

void UI_NodeManager::ForgetNode(const UI_Node* node) {
    if (!gFilters) return;
    for (auto* registration : *gFilters)
        if (registration->mNode == node) registration->mNode = nullptr;
}

void UI_NodeManager::Reset() {
    gManager = nullptr;
    delete gFilters;
    gFilters = nullptr;
}

} // namespace moxui::ui
