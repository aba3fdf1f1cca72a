// InputRouter.cpp: keyboard routing in four stages, mouse delivery and the hovered node.
#include "moxui/ui/InputRouter.h"

#include "moxui/ui/FocusManager.h"
#include "moxui/ui/OS_Window.h"
#include "moxui/ui/UI_Container.h"
#include "moxui/ui/UI_NodeManager.h"

#include <algorithm>
#include <utility>

namespace moxui::ui {

namespace {

struct PointerWorld {
    UI_Node* hovered;
    PointT<float> global;
};

PointerWorld gPointer = {nullptr, {}};

using KeyCall = std::pair<UI_NodeP, boost::shared_ptr<KeyboardEventFunction>>;

// Runs the calls in order until the handled flag is set.
bool runKeyCalls(const std::vector<KeyCall>& calls, UI_Node* target, const KeyboardEvent& event,
                 bool& handled) {
    for (const auto& call : calls) {
        if (call.second->empty()) continue;
        (*call.second)(target, event, handled);
        if (handled) return true;
    }
    return false;
}

void addPreKeyboardCalls(UI_Node* node, std::vector<KeyCall>& calls) {
    for (const auto& function : node->GetPreKeyboardEventFunctions())
        calls.emplace_back(node, function);
}

void collectTreePreKeyboard(UI_Node* node, const std::vector<UI_Node*>& skip,
                            std::vector<KeyCall>& calls) {
    if (std::find(skip.begin(), skip.end(), node) == skip.end()) addPreKeyboardCalls(node, calls);
    if (auto* container = dynamic_cast<UI_Container*>(node))
        for (auto it = container->ChildBegin(); it != container->ChildEnd(); ++it)
            collectTreePreKeyboard(it->get(), skip, calls);
}

} // namespace

bool InputRouter::RouteKeyboardEvent(OS_Window& window, const KeyboardEvent& event) {
    UI_NodeP keepWindow(&window);
    UI_Node* focused = FocusManager::GetFocus(window);
    UI_NodeP target(focused ? focused : &window);
    bool handled = false;

    // The function lists are copied first: a function may add functions or release nodes.
    std::vector<UI_Node*> filters;
    std::vector<KeyCall> calls;
    for (UI_Node* filter : UI_NodeManager::GetKeyboardEventFilterNodes()) {
        if (filter != target.get() && !target->IsDescendantOf(filter)) continue;
        filters.push_back(filter);
        addPreKeyboardCalls(filter, calls);
    }
    if (runKeyCalls(calls, target.get(), event, handled)) return true;

    calls.clear();
    collectTreePreKeyboard(&window, filters, calls);
    if (runKeyCalls(calls, target.get(), event, handled)) return true;

    // Each node's functions, then its own handling, before its parent is asked.
    std::vector<UI_NodeP> chain;
    for (UI_Node* node = target.get(); node; node = node->UI_GetParentNode())
        chain.emplace_back(node);
    for (const UI_NodeP& node : chain) {
        calls.clear();
        for (const auto& function : node->GetKeyboardEventFunctions())
            calls.emplace_back(node, function);
        if (runKeyCalls(calls, target.get(), event, handled)) return true;
        if (node->UI_HandleKeyboardEvent(event)) return true;
    }

    return window.UI_HandleUnhandledKey(event);
}

bool InputRouter::RouteMouseEvent(UI_Node& target, const MouseEvent& event) {
    UI_NodeP keep(&target);
    bool handled = false;
    for (const auto& function : target.GetMouseEventFunctions()) {
        if (function->empty()) continue;
        (*function)(&target, event, handled);
        if (handled) return true;
    }
    return target.UI_HandleMouseEvent(event);
}

bool InputRouter::MovePointer(UI_Node* node, PointT<float> position) {
    UI_NodeP keep(node);
    if (node) gPointer.global = node->UI_LocalToGlobalF(position);
    if (gPointer.hovered != node) {
        UI_NodeP left(gPointer.hovered);
        gPointer.hovered = node;
        if (left) {
            const PointT<float> rootOrigin = left->UI_GetRootNode()->UI_LocalToGlobalF({0, 0});
            const PointT<float> inRoot{gPointer.global.x - rootOrigin.x,
                                       gPointer.global.y - rootOrigin.y};
            RouteMouseEvent(
                *left, MouseEvent(PointerEvent::kActionOut, inRoot, MouseEvent::kButtonNone, 0));
        }
    }
    if (!node) return false;
    return RouteMouseEvent(
        *node, MouseEvent(PointerEvent::kActionMove, position, MouseEvent::kButtonNone, 0));
}

UI_Node* InputRouter::GetHoveredNode() {
    return gPointer.hovered;
}

void InputRouter::ForgetNode(const UI_Node* node) {
    if (gPointer.hovered == node) gPointer.hovered = nullptr;
}

void InputRouter::ForgetSubtree(const UI_Node* top) {
    if (gPointer.hovered && (gPointer.hovered == top || gPointer.hovered->IsDescendantOf(top)))
        gPointer.hovered = nullptr;
}

void InputRouter::Reset() {
    gPointer = {nullptr, {}};
}

} // namespace moxui::ui
