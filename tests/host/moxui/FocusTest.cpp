// FocusTest.cpp: one focus per root, the order of the focus functions, and tree changes.
#include "WorldFixture.h"

#include "moxui/ui/FocusManager.h"
#include "moxui/ui/UI_SubView.h"

#include <string>
#include <vector>

namespace {

using namespace moxui::ui;

// The tree is root with group and b, and group with a. Each node logs what it is told:
// "group<a:3+" reads as group being told about a, with reason 3, while a has the focus; a minus
// means a no longer has it.
class Focus : public MoxuiWorld {
protected:
    void SetUp() override {
        MoxuiWorld::SetUp();
        root = new UI_SubView;
        group = new UI_SubView;
        a = new UI_SubView;
        b = new UI_SubView;
        root->ChildPushBack(group);
        group->ChildPushBack(a);
        root->ChildPushBack(b);
        for (auto* node : {root.get(), group.get(), a.get(), b.get()})
            watch(node);
    }

    void watch(UI_Node* node) {
        // The node is captured as a plain pointer. The function is held by the node itself, so a
        // counted reference in it would keep the node alive for good.
        node->InstallFocusChangedFunction(boost::shared_ptr<FocusChangedFunction>(
            new FocusChangedFunction([this, node](UI_Node* changed, int reason) {
                log.push_back(name(node) + "<" + name(changed) + ":" + std::to_string(reason) +
                              (changed->UI_HasKeyboardFocus(false) ? "+" : "-"));
            })));
    }

    // The last branch is a fallback: anything that is not root, group or a is printed as "b".
    std::string name(const UI_Node* node) const {
        return node == root.get()    ? "root"
               : node == group.get() ? "group"
               : node == a.get()     ? "a"
                                     : "b";
    }

    // These references keep the nodes alive after they are taken out of the tree, so a can still
    // be asked about its focus once group has been removed.
    boost::intrusive_ptr<UI_SubView> root, group, a, b;
    std::vector<std::string> log;
};

// The losers get the reason of the new gain, 1, not the 3 with which a had gained. Root is an
// ancestor of both nodes and is told twice; group is not above b and hears only of the loss.
TEST_F(Focus, LoserChainFirstThenGainerChainWithTheChangedNode) {
    a->UI_GainKeyboardFocus(3);
    EXPECT_EQ(log, (std::vector<std::string>{"a<a:3+", "group<a:3+", "root<a:3+"}));
    log.clear();
    b->UI_GainKeyboardFocus(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a<a:1-", "group<a:1-", "root<a:1-", "b<b:1+",
                                             "root<b:1+"}));
    EXPECT_TRUE(b->UI_HasKeyboardFocus(false));
    // With true a focused descendant counts as well, with false only the node itself. Group
    // answers false even with true, because b is not below it.
    EXPECT_TRUE(root->UI_HasKeyboardFocus(true));
    EXPECT_FALSE(root->UI_HasKeyboardFocus(false));
    EXPECT_FALSE(group->UI_HasKeyboardFocus(true));
    EXPECT_EQ(FocusManager::GetLastReason(), 1);
}

TEST_F(Focus, GainingTwiceOrLosingANodeWithoutFocusDoesNothing) {
    a->UI_GainKeyboardFocus(1);
    log.clear();
    a->UI_GainKeyboardFocus(5);
    // b has no focus to lose, and the call must not take it from a. The entries logged by a's own
    // loss below, with reason 0, show that a still had it.
    b->UI_LoseKeyboardFocus();
    EXPECT_TRUE(log.empty());
    a->UI_LoseKeyboardFocus();
    EXPECT_EQ(log, (std::vector<std::string>{"a<a:0-", "group<a:0-", "root<a:0-"}));
    EXPECT_EQ(FocusManager::GetFocus(*root), nullptr);
}

TEST_F(Focus, RemovingTheFocusedSubtreeDropsTheFocusSilently) {
    a->UI_GainKeyboardFocus(1);
    log.clear();
    root->ChildRemove(group);
    EXPECT_EQ(FocusManager::GetFocus(*root), nullptr);
    EXPECT_FALSE(a->UI_HasKeyboardFocus(false));
    EXPECT_TRUE(log.empty());
    // Separate trees keep separate focus.
    a->UI_GainKeyboardFocus(1);
    // After the removal group is a root of its own, so a holds the focus of that tree and b the
    // focus of the other, and neither gain ends the other.
    b->UI_GainKeyboardFocus(1);
    EXPECT_TRUE(a->UI_HasKeyboardFocus(false));
    EXPECT_TRUE(b->UI_HasKeyboardFocus(false));
}

// The owner holds the only reference and the function drops it in the middle of the gain. The
// empty owner at the end proves that the function ran.
TEST_F(Focus, AFocusFunctionMayReleaseItsNode) {
    UI_Node* raw = new UI_SubView;
    UI_NodeP owner(raw);
    raw->InstallFocusChangedFunction(boost::shared_ptr<FocusChangedFunction>(
        new FocusChangedFunction([&owner](UI_Node*, int) { owner.reset(); })));
    raw->UI_GainKeyboardFocus(1); // must not touch the node after the last reference went
    EXPECT_FALSE(owner);
}

} // namespace
