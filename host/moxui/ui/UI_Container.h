// UI_Container.h: a node with an ordered list of children, each held by a counted reference.
#pragma once

#include "moxui/ui/UI_Node.h"

#include <vector>

namespace moxui::ui {

class UI_Container : public UI_Node {
public:
    using ChildList = std::vector<UI_NodeP>;

    ~UI_Container() override;

    // Appends the child; a child that has a parent is taken out of it first. A node cannot
    // contain itself or one of its ancestors: std::invalid_argument.
    void ChildPushBack(const UI_NodeP& child);
    // Takes the child out and releases the container's reference; false when it is no child.
    bool ChildRemove(const UI_NodeP& child);
    ChildList::const_iterator ChildFind(const UI_NodeP& child) const;
    ChildList::const_iterator ChildBegin() const { return mChildren.begin(); }
    ChildList::const_iterator ChildEnd() const { return mChildren.end(); }
    // Null outside 0 to ChildCount() - 1.
    UI_Node* ChildGet(int index) const;
    int ChildCount() const { return static_cast<int>(mChildren.size()); }

private:
    void drawChildren(inkrig::Inkrig& context) override;

    ChildList mChildren;
};

} // namespace moxui::ui
