// NodeTest.cpp: counted nodes in containers, coordinates, visibility.
#include "WorldFixture.h"

#include "moxui/ui/UI_SubView.h"

namespace {

using namespace moxui::ui;

using NodeTest = MoxuiWorld;

// Follows the count through each step: 1 for the local pointer, 2 once a container holds the child
// too, and still 2 after the move, because a gives up its reference as b takes one.
TEST_F(NodeTest, ContainersHoldOneReferenceAndReparentChildren) {
    boost::intrusive_ptr<UI_SubView> a(new UI_SubView);
    boost::intrusive_ptr<UI_SubView> b(new UI_SubView);
    UI_NodeP child(new UI_SubView);
    EXPECT_EQ(child->UseCount(), 1);
    a->ChildPushBack(child);
    EXPECT_EQ(child->UseCount(), 2);
    EXPECT_EQ(child->UI_GetParentNode(), a.get());
    b->ChildPushBack(child); // moved, not shared
    EXPECT_EQ(a->ChildCount(), 0);
    EXPECT_EQ(child->UseCount(), 2);
    EXPECT_FALSE(a->ChildRemove(child));
    EXPECT_TRUE(b->ChildRemove(child));
    EXPECT_EQ(child->UseCount(), 1);
    EXPECT_EQ(child->UI_GetParentNode(), nullptr);
    // An index past the end gives null and does not throw.
    EXPECT_EQ(b->ChildGet(0), nullptr);

    a->ChildPushBack(b);
    // b is already inside a, so this would close a ring: walks to the root would not end, and the
    // counts would never reach zero.
    EXPECT_THROW(b->ChildPushBack(a), std::invalid_argument);
    EXPECT_THROW(a->ChildPushBack(a), std::invalid_argument);
    // The parent link carries no reference of its own; if it did, b would keep a alive here.
    a.reset(); // the parent goes first: the child's parent link is cleared
    EXPECT_EQ(b->UI_GetParentNode(), nullptr);
}

TEST_F(NodeTest, LocalToGlobalAddsEveryOriginAndRectsTruncate) {
    boost::intrusive_ptr<UI_SubView> root(new UI_SubView);
    boost::intrusive_ptr<UI_SubView> middle(new UI_SubView);
    UI_NodeP leaf(new UI_SubView);
    root->ChildPushBack(middle);
    middle->ChildPushBack(leaf);
    root->UI_SetLocalRectF({100, 50, 400, 300});
    middle->UI_SetLocalRectF({10.5f, 20, 200, 100});
    leaf->UI_SetLocalRectF({-0.7f, 30.9f, 20.6f, 10});
    // The point is relative to the leaf, and each level adds its origin: x is 100 + 10.5 - 0.7 + 1
    // = 110.8. EXPECT_EQ allows no tolerance on floats.
    const PointT<float> p = leaf->UI_LocalToGlobalF({1, 1});
    EXPECT_EQ(p.x, 100 + 10.5f - 0.7f + 1);
    EXPECT_EQ(p.y, 50 + 20 + 30.9f + 1);
    EXPECT_EQ(leaf->UI_GetRootNode(), root.get());
    // Truncation goes toward zero: -0.7 becomes 0, where rounding down would give -1, and 30.9
    // becomes 30, not 31.
    EXPECT_EQ(leaf->UI_GetLocalRect(false), (RectT<int>{0, 30, 20, 10}));
}

TEST_F(NodeTest, AllParentsVisibleIgnoresTheNodeItself) {
    boost::intrusive_ptr<UI_SubView> parent(new UI_SubView);
    UI_NodeP child(new UI_SubView);
    parent->ChildPushBack(child);
    EXPECT_FALSE(child->UI_IsShown()); // nodes start hidden
    EXPECT_FALSE(child->UI_AreAllParentsVisible());
    parent->UI_Show(true);
    // The child itself is still hidden; only the nodes above it count.
    EXPECT_TRUE(child->UI_AreAllParentsVisible());
    child->UI_SetDisabled(true);
    EXPECT_FALSE(child->UI_IsEnabled());
    child->UI_Invalidate();
    // The count goes up per call although the node is dirty already.
    child->UI_Invalidate();
    EXPECT_EQ(child->GetInvalidateCount(), 2);
    EXPECT_TRUE(child->IsDirty());
}

} // namespace
