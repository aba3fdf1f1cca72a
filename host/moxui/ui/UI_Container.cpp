// UI_Container.cpp: child management and drawing of the children.
#include "moxui/ui/UI_Container.h"

#include "moxui/ui/FocusManager.h"
#include "moxui/ui/InputRouter.h"

#include <algorithm>
#include <stdexcept>

namespace moxui::ui {

UI_Container::~UI_Container() {
    for (const auto& child : mChildren)
        child->mParent = nullptr;
}

void UI_Container::ChildPushBack(const UI_NodeP& child) {
    if (!child) return;
    if (child.get() == this || IsDescendantOf(child.get()))
        throw std::invalid_argument("a node cannot contain itself or one of its ancestors");
    UI_NodeP keep(child);
    if (child->mParent) child->mParent->ChildRemove(child);
    FocusManager::ForgetRoot(child.get()); // the child is no longer a root of its own
    child->mParent = this;
    mChildren.push_back(child);
}

bool UI_Container::ChildRemove(const UI_NodeP& child) {
    auto it = std::find(mChildren.begin(), mChildren.end(), child);
    if (it == mChildren.end()) return false;
    UI_NodeP keep(child); // the erase below may drop the last reference
    FocusManager::ForgetSubtree(child.get());
    InputRouter::ForgetSubtree(child.get());
    child->mParent = nullptr;
    mChildren.erase(it);
    return true;
}

UI_Container::ChildList::const_iterator UI_Container::ChildFind(const UI_NodeP& child) const {
    return std::find(mChildren.begin(), mChildren.end(), child);
}

UI_Node* UI_Container::ChildGet(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return mChildren[static_cast<size_t>(index)].get();
}

void UI_Container::drawChildren(inkrig::Inkrig& context) {
    const ChildList children = mChildren; // a draw function may change the list
    for (const auto& child : children)
        child->UI_Draw(context);
}

} // namespace moxui::ui
