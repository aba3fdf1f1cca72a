// ElementBaseFocusTest.cpp: keyboard focus moves, shortcut keys, radio groups and searches.
#include "ElementFixture.h"

#include "model/KeyState.h"
#include "model/PropertyIds.h"
#include "qvcore/ScriptObject.h"

#include <gtest/gtest.h>

namespace Trelis {
namespace {

using ElementFocus = ElementFixture;

// The return code of the read is dropped, so a failing read shows up only as whatever boolean the
// variant then gives.
bool isActive(ElementBase& element) {
    QvCore::Variant active;
    element.getPropertyValue(kWzProperty_Active, active);
    return active.getBoolean();
}

// A window > group of three focusable buttons, with widgets.
struct FocusTree {
    // Borrowed pointers. The test holds one reference to the window, and the group and the buttons
    // live through it, so none of them may be used after `window->release()`.
    TestElement* window;
    TestElement* group;
    ElementBase* buttons[3];
};

// The caller chooses the group's attributes, so one builder serves groups with and without the
// focus cycle. The widgets are built here because the tests change `enabled` and `visible` on the
// widgets, not on the elements.
FocusTree makeTree(ElementFixture& fixture, TestElement* window, std::uint32_t groupAttributes) {
    FocusTree tree{window, nullptr, {}};
    tree.group = window->addTestChild("Group", groupAttributes, "g");
    // The loop variable is a reference to the array slot. A plain pointer copy would leave the
    // slots null.
    for (ElementBase*& button : tree.buttons)
        button = tree.group->addTestChild("Button", ElementBase::kAttrTakesFocus |
                                                        ElementBase::kAttrCanFocus);
    // EXPECT and not ASSERT, since ASSERT returns without a value and this function must return
    // the tree.
    EXPECT_EQ(window->createWidgetTree(nullptr), 0);
    (void)fixture;
    return tree;
}

TEST_F(ElementFocus, MoveFocusWithAndWithoutTheFocusCycle) {
    struct Case {
        const char* what;
        bool cycles;
        int from; // -1: none
        bool forward;
        bool moved;
        int activated; // -1: none
    };
    // The third argument of `moveFocus` is false for all these cases, so a move that runs off the
    // end stays unanswered: from button 2 forward without a cycle the result is false and no
    // button is active. With a cycle the same move wraps to button 0.
    const Case kCases[] = {
        {"forward from the last, no cycle", false, 2, true, false, -1},
        {"forward from the last, cycle", true, 2, true, true, 0},
        {"backward from the first, cycle", true, 0, false, true, 2},
        {"forward from the first", false, 0, true, true, 1},
        {"no from child, backward", false, -1, false, true, 2},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const std::uint32_t attributes =
            kGroupAttributes | (c.cycles ? std::uint32_t{ElementBase::kAttrFocusCycle} : 0u);
        // A new window for each case keeps the button activated by one case from counting in the
        // next.
        FocusTree tree = makeTree(*this, newWindow(), attributes);
        // Without a from child the search enters the group from the end it moves away from, so
        // going backward arrives at button 2.
        ElementBase* from = c.from < 0 ? nullptr : tree.buttons[c.from];
        EXPECT_EQ(tree.group->moveFocus(from, c.forward, false), c.moved);
        // All three buttons are checked, so a second active button fails too. An `activated` of -1
        // equals no index and demands that none is active.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(isActive(*tree.buttons[i]), i == c.activated) << "button " << i;
        tree.window->release();
    }
}

// Forward from button 1, the move passes the invisible button 2, wraps, passes the disabled button
// 0 and comes back to button 1. That counts as a successful move, not as a failure to find another
// child.
TEST_F(ElementFocus, CycleWithOnlyTheFromChildFocusableGivesItTheFocusBack) {
    FocusTree tree = makeTree(*this, newWindow(), kGroupAttributes | ElementBase::kAttrFocusCycle);
    widgetOf(*tree.buttons[0]).enabled = false;
    widgetOf(*tree.buttons[2]).visible = false;
    EXPECT_TRUE(tree.group->moveFocus(tree.buttons[1], true, true));
    EXPECT_TRUE(isActive(*tree.buttons[1]));
    tree.window->release();
}

TEST_F(ElementFocus, TheLastChildHandsTheFocusOnThroughItsContainersWidget) {
    FocusTree tree = makeTree(*this, newWindow(), kGroupAttributes);
    // This button is a sibling that follows the group, so it can be reached only by leaving the
    // group.
    ElementBase* after = tree.window->addTestChild("Button", ElementBase::kAttrTakesFocus |
                                                                 ElementBase::kAttrCanFocus);
    // `makeTree` built the widgets before this button was added. The second call gives the late
    // button its widget and must succeed on a tree that partly has widgets.
    ASSERT_EQ(tree.window->createWidgetTree(nullptr), 0);
    // The group has no cycle and button 2 is its last, as in the first case of the move table, but
    // here the third argument is true and the focus goes on to the window's next child.
    EXPECT_TRUE(tree.group->moveFocus(tree.buttons[2], true, true));
    EXPECT_TRUE(isActive(*after));
    tree.window->release();
}

TEST_F(ElementFocus, ShortcutKeyNotifiesActivatesOrMovesTheFocus) {
    const KeyState key('S', 'S', 0, 0, KeyState::kKeyDown, KeyState::kLocationStandard);
    // The name is taken from the key itself, so the stored shortcut matches without the test
    // relying on a spelling.
    const QvCore::Variant name(key.getName());
    struct Case {
        const char* what;
        bool hasCallback;
        bool enabled;
        bool handled;
        bool activated;
    };
    const Case kCases[] = {
        {"a callback that returns normally activates nothing", true, true, true, false},
        {"without callback the element takes the focus", false, true, true, true},
        {"a disabled element is passed over", false, false, false, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        FocusTree tree = makeTree(*this, newWindow(), kGroupAttributes);
        ElementBase* target = tree.buttons[1];
        target->put(kWzProperty_ShortcutKey, name);
        // Only the widget is disabled. The element's own `enabled` property is left as it was, so
        // the lookup has to respect the widget's state.
        widgetOf(*target).enabled = c.enabled;
        auto* callback =
            new QvCore::NativeFunction([](const QvCore::Variant&, const QvCore::Array&,
                                          QvCore::Variant&, QvCore::Error*) { return 0; });
        if (c.hasCallback) target->put("onShortcutKey", QvCore::Variant(callback));
        // Drops the reference from `new`. Where the callback was stored, the element's property
        // must keep it alive until the key is processed; in the other cases it ends here.
        callback->release();
        // The key goes to the window although the target sits two levels below, so the search has
        // to descend through the group.
        EXPECT_EQ(tree.window->processShortcutKey(key), c.handled);
        EXPECT_EQ(isActive(*target), c.activated);
        tree.window->release();
    }
}

// An element that answers the radio button's kind id.
class RadioElement : public TestElement {
public:
    using TestElement::TestElement;
    // Other ids fall through to the base class, so the element still answers as an ordinary
    // element.
    void* getAs(std::uint32_t id) override {
        return id == kRadioButtonID ? this : TestElement::getAs(id);
    }
};

TEST_F(ElementFocus, RadioGroupIsTheRunOfAdjacentRadioButtonsLastFirst) {
    TestElement* window = newWindow();
    // The new element is not released here, so its first reference stays with the window, in
    // contrast to the orphan below, which the test releases itself.
    auto add = [window](ElementBase* child) {
        window->addChild(child);
        return child;
    };
    add(new RadioElement("RadioButton", "radiobutton", 0, window, "lone"));
    // The static text breaks the run: "lone" is a radio button with the same parent, but it is not
    // adjacent to the others and stays out of the group.
    add(new TestElement("StaticText", "statictext", 0, window));
    ElementBase* a = add(new RadioElement("RadioButton", "radiobutton", 0, window, "a"));
    ElementBase* b = add(new RadioElement("RadioButton", "radiobutton", 0, window, "b"));
    ElementBase* c = add(new RadioElement("RadioButton", "radiobutton", 0, window, "c"));
    QvCore::TISimpleArray<ElementBase> group;
    // Asking the middle button shows that the run is followed in both directions, to c after it
    // and to a before it.
    b->getRadioGroup(group);
    ASSERT_EQ(group.length(), 3);
    EXPECT_EQ(group[0], c);
    EXPECT_EQ(group[1], b);
    EXPECT_EQ(group[2], a);
    auto* orphan = new RadioElement("RadioButton", "radiobutton");
    // The array still holds the three buttons of the previous call, so the empty result also
    // proves that old contents are cleared.
    orphan->getRadioGroup(group);
    EXPECT_TRUE(group.isEmpty()) << "an element without parent has no group";
    orphan->release();
    window->release();
}

TEST_F(ElementFocus, FindElementSearchesContainersButNotOtherButtons) {
    TestElement* window = newWindow();
    // This button comes before the box and has a child named "ok", so a search that entered
    // buttons would return the wrong element.
    TestElement* other = window->addTestChild("Button", 0, "other");
    other->addTestChild("Button", 0, "ok"); // inside a button: not searched
    TestElement* box = window->addTestChild("Group", kGroupAttributes, "box");
    ElementBase* ok = box->addTestChild("Button", 0, "OK");
    EXPECT_EQ(window->findElement("Button", "ok", true), ok) << "names compare without case";
    EXPECT_EQ(window->findElement("Button", "missing", true), nullptr);

    // A filter that rejects a match hides that match's descendants.
    ok->put(kWzProperty_Value, QvCore::Variant(1));
    // Now the box and the button inside it both match. Without a filter the box is returned, since
    // a container is tested before its children.
    box->put(kWzProperty_Value, QvCore::Variant(1));
    auto rejectGroups = [](ElementBase& element, void*) {
        return element.getClassName() != QvCore::String("Group");
    };
    EXPECT_EQ(
        window->findElementByProperty(kWzProperty_Value, QvCore::Variant(1), nullptr, nullptr),
        box);
    EXPECT_EQ(
        window->findElementByProperty(kWzProperty_Value, QvCore::Variant(1), rejectGroups, nullptr),
        nullptr);
    window->release();
}

} // namespace
} // namespace Trelis
