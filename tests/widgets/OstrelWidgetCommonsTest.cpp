// OstrelWidgetCommonsTest.cpp: the shared control adapter on a host view: attaching into the
// parent's view, geometry from host rectangles, the key filters, and what invalidating and
// deleting the widget leave behind.
#include "widgets/OstrelWidgetCommons.h"

#include "moxui/controls/UI_TextEdit.h"
#include "moxui/ui/UI_SubView.h"
#include "qvscript/Engine.h"
#include "support/TestElements.h"
#include "support/ToolkitFixture.h"
#include "win32/Keyboard.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Trelis {

namespace {

using moxui::ui::KeyboardEvent;
using moxui::ui::UI_SubView;

// A window's platform widget: children go into its view; kept elements are counted.
class PeerWidget : public IFrameWidget {
public:
    // The intrusive pointer shares ownership of the view, so it lives at least as long as this
    // widget.
    explicit PeerWidget(ElementBase& element) : IFrameWidget(element), view(new UI_SubView) {}
    // Forwarding to the view is what makes it the parent node of each attached control.
    void ChildPushBack(NodeP node) override { view->ChildPushBack(node); }
    // The address is that of the UI_Node base, so a caller must cast the untyped pointer back to
    // UI_Node before going to a derived type.
    void* getFrameworkControl() const override {
        return static_cast<moxui::ui::UI_Node*>(view.get());
    }
    // Counts the calls and takes no reference, which lets a test tell whether invalidating an
    // adapter reached its window.
    void storeReference(ElementBase&) override { ++kept; }

    boost::intrusive_ptr<UI_SubView> view;
    int kept = 0;
};

// The smallest adapter: it makes a host view and attaches it.
class ViewAdapter : public OstrelWidgetCommons<UI_SubView> {
public:
    // The control has to be set before attachControl, which puts it into the parent's view, shows
    // it and installs the callbacks.
    explicit ViewAdapter(ElementBase& element) : OstrelWidgetCommons(element) {
        mControl = new UI_SubView;
        attachControl(true);
    }
    UI_SubView& control() { return *mControl; }
};

// An adapter over a host view the host already made.
class AdoptingAdapter : public OstrelWidgetCommons<UI_SubView> {
public:
    // Goes through adoptControl instead of setting the control directly. The view then keeps its
    // place in its parent and stays there after the adapter is gone.
    AdoptingAdapter(ElementBase& element, UI_SubView& view) : OstrelWidgetCommons(element) {
        adoptControl(&view);
        attachControl(true);
    }
};

// Builds a window with a platform widget and, inside it, a button with an adapter. The order
// matters: the adapter's constructor attaches to the parent's view, so the window must have its
// widget by then.
class WidgetCommons : public ToolkitFixture {
protected:
    void SetUp() override {
        ToolkitFixture::SetUp();
        // Done before any element exists. The assertion is fatal, so no test body runs without the
        // font.
        ASSERT_EQ(global().registerApplicationFont("dialog", "Dialog Font", nullptr), 0);
        mWindow = new TestElement("Window", "window", ElementBase::kAttrTopLevel);
        mPeer = new PeerWidget(*mWindow);
        mWindow->attachWidget(mPeer);
        mButton = mWindow->addTestChild("Button", ElementBase::kAttrHasGraphics);
        mAdapter = new ViewAdapter(*mButton);
        mButton->attachWidget(mAdapter);
    }
    void TearDown() override {
        // Releasing the window also lets go of the button it holds and of the widgets these own,
        // so it must come before the toolkit goes down.
        mWindow->release();
        ToolkitFixture::TearDown();
    }

    TestElement* mWindow = nullptr;  // held by the fixture
    PeerWidget* mPeer = nullptr;     // owned by the window
    TestElement* mButton = nullptr;  // held by the window
    ViewAdapter* mAdapter = nullptr; // owned by the button
};

// The button and the window as globals of a script engine, for handlers and listeners.
class ScriptedWidgetCommons : public WidgetCommons {
protected:
    void SetUp() override {
        WidgetCommons::SetUp();
        mEngine = std::make_unique<QvScript::Engine>("main");
        mEngine->putGlobal("button", QvCore::Variant(mButton));
        run("var seen = [];");
    }
    void TearDown() override {
        // The engine goes first, while the button that its globals and handlers refer to still
        // exists.
        mEngine.reset();
        WidgetCommons::TearDown();
    }
    void run(const char* text) {
        QvCore::Variant result;
        QvCore::Error error;
        // A script error shows up as a non-zero result, and the failing text is printed with it.
        EXPECT_EQ(mEngine->evaluate(text, QvCore::Variant(), result, &error), 0) << text;
    }
    // Joins the entries with spaces, so an empty list reads as an empty string.
    std::string seen() {
        QvCore::Variant result;
        mEngine->evaluate("seen.join(' ')", QvCore::Variant(), result, nullptr);
        return result.toString().toUTF8();
    }

    std::unique_ptr<QvScript::Engine> mEngine;
};

KeyboardEvent keyDown(unsigned modifiers = 0) {
    return KeyboardEvent(KeyboardEvent::kActionKeyDown, 65, moxui::ui::KeyboardCode::kPrintable,
                         u'a', modifiers, {});
}

} // namespace

// Attaching does all of this from the adapter's constructor. The counts of exactly one would catch
// a callback registered twice.
TEST_F(WidgetCommons, AttachShowsTheControlInTheParentViewWithItsCallbacks) {
    UI_SubView& control = mAdapter->control();
    EXPECT_EQ(control.UI_GetParentNode(), mPeer->view.get());
    EXPECT_TRUE(control.UI_IsShown());
    EXPECT_TRUE(control.UI_IsClipToSelfEnabled());
    // Key, pre-key and mouse callbacks live in lists, while custom drawing and focus changes have
    // a single slot each.
    EXPECT_EQ(control.GetKeyboardEventFunctions().size(), 1u);
    EXPECT_EQ(control.GetPreKeyboardEventFunctions().size(), 1u);
    EXPECT_EQ(control.GetMouseEventFunctions().size(), 1u);
    EXPECT_TRUE(control.GetCustomDrawFunction());
    EXPECT_TRUE(control.GetFocusChangedFunction());
    // The element hands out the host control under this id, and the address must be that of the
    // control itself.
    EXPECT_EQ(mButton->getAs(ElementBase::kHostControlID), static_cast<void*>(&control));
}

// The host rectangle holds x, y, width and height. Right and bottom are summed first and cut
// afterwards: 10.7 + 20.6 = 31.3 gives 31, where cutting first would give 30. Likewise 3.2 + 4.5 =
// 7.7 gives 7.
TEST_F(WidgetCommons, BoundsAndSizesTruncateTheHostRectangle) {
    mAdapter->control().UI_SetLocalRectF({10.7f, 3.2f, 20.6f, 4.5f});
    QvCore::Rect bounds;
    mAdapter->getBounds(bounds);
    EXPECT_EQ(bounds.left, 10);
    EXPECT_EQ(bounds.top, 3);
    EXPECT_EQ(bounds.right, 31);
    EXPECT_EQ(bounds.bottom, 7);

    mAdapter->control().UI_SetLocalRectF({0, 0, 50.5f, 20.9f});
    unsigned width = 0;
    unsigned height = 0;
    mAdapter->controlSize(width, height);
    EXPECT_EQ(width, 50u);
    // The width is just cut from 50.5 to 50, but the height comes out larger than the host's 20.9,
    // so controlSize is not simply the size of the rectangle.
    EXPECT_EQ(height, 22u);
}

// The parent's view is the root here, so its own offset of 100, 200 does not count. The fractions
// survive: 10.5 + 30 = 40.5 and 20.25 + 40 = 60.25.
TEST_F(WidgetCommons, WindowBoundsAreRelativeToTheRootWithoutTruncation) {
    mPeer->view->UI_SetLocalRectF({100, 200, 300, 300});
    mAdapter->control().UI_SetLocalRectF({10.5f, 20.25f, 30, 40});
    QvCore::Rect bounds;
    mAdapter->getWindowBounds(bounds);
    EXPECT_DOUBLE_EQ(bounds.left, 10.5);
    EXPECT_DOUBLE_EQ(bounds.top, 20.25);
    EXPECT_DOUBLE_EQ(bounds.right, 40.5);
    EXPECT_DOUBLE_EQ(bounds.bottom, 60.25);
}

// The width is passed along with the text, and the tip can be read back unchanged.
TEST_F(WidgetCommons, HelpTipGoesToTheHostAtWidth400) {
    mAdapter->setHelpTip("Saves the file");
    EXPECT_EQ(mAdapter->control().UI_GetToolTipWidth(), 400);
    EXPECT_EQ(mAdapter->getHelpTip(), QvCore::String("Saves the file"));
}

// The typed node sits two levels below the edit, so the filter has to search all the way up and
// not just look at the direct parent. Shift does not count as the mnemonic modifier, and the edit
// itself is not inside an edit.
TEST_F(WidgetCommons, PreKeyboardFilterRefusesKeysInsideATextEditWithoutTheMnemonicModifier) {
    const boost::intrusive_ptr<moxui::controls::UI_TextEdit> edit(new moxui::controls::UI_TextEdit);
    const boost::intrusive_ptr<UI_SubView> inner(new UI_SubView);
    const boost::intrusive_ptr<UI_SubView> typed(new UI_SubView);
    edit->ChildPushBack(inner);
    inner->ChildPushBack(typed);
    struct Case {
        const char* name;
        moxui::ui::UI_Node* node;
        unsigned modifiers;
        bool mayBeMnemonic;
    };
    const Case kCases[] = {
        {"inside an edit", typed.get(), 0, false},
        {"inside an edit with shift", typed.get(), KeyboardEvent::kModShift, false},
        {"inside an edit with the mnemonic modifier", typed.get(), KeyboardEvent::kModMnemonic,
         true},
        {"the edit itself", edit.get(), 0, true},
        {"outside any edit", &mAdapter->control(), 0, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // Runs with both starting values to show that the filter leaves the caller's flag as it
        // found it.
        for (bool handled : {false, true}) {
            bool flag = handled;
            EXPECT_EQ(mAdapter->filterPreKeyboardEvent(c.node, keyDown(c.modifiers), flag),
                      c.mayBeMnemonic);
            EXPECT_EQ(flag, handled);
        }
    }
}

TEST_F(WidgetCommons, KeysOfOtherNodesAreLeftToTheirAdapters) {
    const boost::intrusive_ptr<UI_SubView> child(new UI_SubView);
    // Starts out true to show that the function writes the flag even when the key belongs to
    // another node. The filter above behaves differently and leaves it alone.
    bool handled = true;
    EXPECT_FALSE(mAdapter->handleKeyboardEvent(child.get(), keyDown(), handled));
    EXPECT_FALSE(handled);
}

TEST_F(WidgetCommons, CustomDrawWithoutHandlerIsTheHostsAndLeavesNoContext) {
    // False means that the script did not draw and the host should do so.
    EXPECT_FALSE(mAdapter->handleCustomDraw(&mAdapter->control(), nullptr));
    EXPECT_EQ(mAdapter->drawContext(), nullptr);
}

TEST_F(WidgetCommons, InvalidateTakesTheControlOutOfItsParentViewWithOrWithoutPeer) {
    for (bool peerCleared : {false, true}) {
        SCOPED_TRACE(peerCleared);
        // A second adapter on the same button, owned by the test and not attached to the element.
        const std::unique_ptr<ViewAdapter> adapter(new ViewAdapter(*mButton));
        // Keeps the control alive so that it can still be examined after the adapter lets go of
        // it.
        const boost::intrusive_ptr<UI_SubView> control(&adapter->control());
        if (peerCleared) adapter->clearWindowPeer();
        const int kept = mPeer->kept;
        adapter->invalidate();
        EXPECT_EQ(control->UI_GetParentNode(), nullptr);
        EXPECT_FALSE(control->UI_IsShown());
        // The window is asked to keep the element once for each invalidate, but not after its peer
        // was cleared. The control leaves its view in both cases.
        EXPECT_EQ(mPeer->kept, kept + (peerCleared ? 0 : 1));
    }
}

// The control can outlive its widget because others may hold it, and its callbacks stay
// registered. Each must then do nothing and report the event as not handled.
TEST_F(WidgetCommons, HostCallbacksNeverReachADeletedWidget) {
    auto* adapter = new ViewAdapter(*mButton);
    const boost::intrusive_ptr<UI_SubView> control(&adapter->control());
    delete adapter;
    // Deleting alone, without invalidate, already takes the control out of its parent.
    ASSERT_EQ(control->UI_GetParentNode(), nullptr);
    bool handled = false;
    for (const auto& function : control->GetKeyboardEventFunctions())
        EXPECT_FALSE((*function)(control.get(), keyDown(), handled));
    for (const auto& function : control->GetMouseEventFunctions())
        EXPECT_FALSE((*function)(control.get(), moxui::ui::MouseEvent(1, {}, 1, 1), handled));
    EXPECT_FALSE((*control->GetCustomDrawFunction())(control.get(), nullptr));
    (*control->GetFocusChangedFunction())(control.get(), 3);
    EXPECT_FALSE(handled);
}

// A press sends mousedown; a release sends click and then mouseup. The listener prevents the click
// of the secondary button, so for that row mouseup is not sent and the release counts as handled.
TEST_F(ScriptedWidgetCommons, MouseStatesGoUntilOneIsPrevented) {
    run("button.addEventListener('mousedown', function (e) { seen.push(e.type); });"
        "button.addEventListener('click', function (e) {"
        "  seen.push(e.type); if (e.button == 2) e.preventDefault(); });"
        "button.addEventListener('mouseup', function (e) { seen.push(e.type); });");
    struct Case {
        int hostButton;
        const char* seen;
        bool handled;
    };
    const Case kCases[] = {
        {moxui::ui::MouseEvent::kButtonPrimary, "mousedown click mouseup", false},
        {moxui::ui::MouseEvent::kButtonSecondary, "mousedown click", true},
    };
    UI_SubView& control = mAdapter->control();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.seen);
        run("seen = [];");
        // Starts out true, so the press must clear it.
        bool handled = true;
        mAdapter->handleMouseEvent(&control, moxui::ui::MouseEvent(1, {}, c.hostButton, 1),
                                   handled);
        EXPECT_FALSE(handled);
        EXPECT_EQ(mAdapter->handleMouseEvent(
                      &control, moxui::ui::MouseEvent(2, {}, c.hostButton, 1), handled),
                  c.handled);
        EXPECT_EQ(handled, c.handled);
        EXPECT_EQ(seen(), c.seen);
    }
}

// Each row sends the character 'b', but only code 66 is named 'B' to the listener, so the key name
// comes from the code and not from the character. A repeat reaches neither listener.
TEST_F(ScriptedWidgetCommons, AKeyIsHandledWhenAListenerPreventsItsDefault) {
    run("button.addEventListener('keydown', function (e) {"
        "  seen.push(e.type); if (e.keyName == 'B') e.preventDefault(); });"
        "button.addEventListener('keyup', function (e) { seen.push(e.type); });");
    struct Case {
        int action;
        short osCode;
        const char* seen;
        bool handled;
    };
    const Case kCases[] = {
        {KeyboardEvent::kActionKeyDown, 65, "keydown", false},
        {KeyboardEvent::kActionKeyDown, 66, "keydown", true},
        {KeyboardEvent::kActionKeyUp, 66, "keyup", false},
        {KeyboardEvent::kActionKeyRepeat, 66, "", false},
    };
    for (const Case& c : kCases) {
        // Puts code and action into one number, which tells the rows apart in a failure message.
        SCOPED_TRACE(c.osCode * 10 + c.action);
        run("seen = [];");
        // Starts as the opposite of the expected value, so a flag left unwritten fails the row.
        bool handled = !c.handled;
        const KeyboardEvent event(c.action, c.osCode, moxui::ui::KeyboardCode::kPrintable, u'b', 0,
                                  {});
        EXPECT_EQ(mAdapter->handleKeyboardEvent(&mAdapter->control(), event, handled), c.handled);
        EXPECT_EQ(handled, c.handled);
        EXPECT_EQ(seen(), c.seen);
    }
}

// Notifications follow real changes of focus. Deactivating a control without the focus and a
// change reported for another node both leave the list alone.
TEST_F(ScriptedWidgetCommons, FocusChangesOfTheControlNotifyActivation) {
    run("button.onActivate = function () { seen.push('activate'); };"
        "button.onDeactivate = function () { seen.push('deactivate'); };");
    mAdapter->setActive(false); // without focus: nothing
    mAdapter->setActive(true);
    EXPECT_TRUE(mAdapter->getActive());
    mAdapter->setActive(false);
    EXPECT_FALSE(mAdapter->getActive());
    mAdapter->handleFocusChange(mPeer->view.get(), 3); // another node's change
    EXPECT_EQ(seen(), "activate deactivate");
}

// Without a handler the shortcut gives the control the focus. With one the script is called
// instead and the focus stays where it was.
TEST_F(ScriptedWidgetCommons, ShortcutKeyFocusesTheControlOnlyWithoutHandler) {
    mAdapter->handleShortcutKey();
    EXPECT_TRUE(mAdapter->getActive());
    mAdapter->setActive(false);
    run("button.onShortcutKey = function () { seen.push('shortcut'); };");
    mAdapter->handleShortcutKey();
    EXPECT_FALSE(mAdapter->getActive());
    EXPECT_EQ(seen(), "shortcut");
}

TEST_F(ScriptedWidgetCommons, CustomDrawWithHandlerButNoGraphicsIsTheScripts) {
    run("button.onDraw = function () { seen.push('draw'); };");
    int context = 0; // the address stands for a drawing context
    // Nothing may draw through this pointer; it is there to be passed along and compared.
    auto* drawing = reinterpret_cast<inkrig::Inkrig*>(&context);
    EXPECT_TRUE(mAdapter->handleCustomDraw(&mAdapter->control(), drawing));
    EXPECT_EQ(mAdapter->drawContext(), nullptr);
    const int invalidates = mAdapter->control().GetInvalidateCount();
    mAdapter->doNotifyWithDetails("onChange", {});
    mAdapter->doNotifyWithDetails("onDraw", {});
    // Two notifications but one invalidation: a change notice does not redraw the control, while
    // onDraw asks for it.
    EXPECT_EQ(mAdapter->control().GetInvalidateCount(), invalidates + 1);
}

TEST_F(ScriptedWidgetCommons, CustomDrawHandsTheDrawStateOfNowToOnDraw) {
    // Each flag becomes one digit in the order listed, so "0000110" reads as focus and shift set
    // and the rest clear.
    run("button.onDraw = function (s) {"
        "  seen.push([s.mouseOver, s.leftButtonPressed, s.middleButtonPressed,"
        "             s.rightButtonPressed, s.hasFocus, s.shiftKeyPressed, s.capsLockKeyPressed]"
        "            .map(Number).join(''));"
        "};");
    struct Case {
        const char* name;
        int heldKey; // 0: none
        bool swapped;
        bool focused;
        const char* seen;
    };
    const Case kCases[] = {
        {"nothing", 0, false, false, "0000000"},
        {"left button", VK_LBUTTON, false, false, "0100000"},
        {"left button swapped is the right one", VK_LBUTTON, true, false, "0001000"},
        {"middle button", VK_MBUTTON, false, false, "0010000"},
        {"focus and shift", VK_SHIFT, false, true, "0000110"},
    };
    // With the buttons swapped, a held VK_LBUTTON is reported as the right button: the second
    // digit stays 0 and the fourth becomes 1.
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // The simulated key state is shared, so keys held in the previous row must be let go
        // first.
        win32sim::ResetKeyboard();
        win32sim::SetSwapButtons(c.swapped);
        if (c.heldKey) win32sim::SetKeyPressed(c.heldKey, true);
        mAdapter->setActive(c.focused);
        run("seen = [];");
        // The handler is called and the draw counts as the script's even without a drawing
        // context.
        EXPECT_TRUE(mAdapter->handleCustomDraw(&mAdapter->control(), nullptr));
        EXPECT_EQ(seen(), c.seen);
    }
    // Leaves no key pressed for the tests that follow.
    win32sim::ResetKeyboard();
}

TEST_F(ScriptedWidgetCommons, ANestedDrawGivesTheOuterContextBack) {
    int outer = 0; // the addresses stand for drawing contexts
    int inner = 0;
    auto* outerContext = reinterpret_cast<inkrig::Inkrig*>(&outer);
    auto* innerContext = reinterpret_cast<inkrig::Inkrig*>(&inner);
    // Starts a second draw from inside onDraw. The handler runs again for it, but by then the
    // depth is 1, so it returns at once and the nesting stops there.
    mEngine->defineFunction("drawAgain",
                            [&](const QvCore::Array&, QvCore::Variant&, QvCore::Error*) {
                                mAdapter->handleCustomDraw(&mAdapter->control(), innerContext);
                                return 0;
                            });
    // Called after the nested draw has returned, when the outer context must be current again.
    mEngine->defineFunction("isOuter",
                            [&](const QvCore::Array&, QvCore::Variant& result, QvCore::Error*) {
                                result = QvCore::Variant(mAdapter->drawContext() == outerContext);
                                return 0;
                            });
    run("var depth = 0;"
        "button.onDraw = function () { if (depth++ == 0) { drawAgain(); seen.push(isOuter()); } "
        "};");
    EXPECT_TRUE(mAdapter->handleCustomDraw(&mAdapter->control(), outerContext));
    EXPECT_EQ(seen(), "true");
    // Once the outer draw ends as well, no context is left.
    EXPECT_EQ(mAdapter->drawContext(), nullptr);
}

TEST_F(WidgetCommons, AnAdoptedViewStaysWhereItIsAndOutlivesItsWidget) {
    const boost::intrusive_ptr<UI_SubView> adopted(new UI_SubView);
    mPeer->view->ChildPushBack(adopted);
    // A sibling after the adopted view, so that adding the view a second time would visibly move
    // it to the end.
    mPeer->view->ChildPushBack(new UI_SubView);
    adopted->UI_Show(true);
    // The view is second to last: with the fixture's control at 0, the adopted view at 1 and the
    // sibling at 2, the count is 3 and the index 1.
    const int index = mPeer->view->ChildCount() - 2;
    auto* adapter = new AdoptingAdapter(*mButton, *adopted);
    EXPECT_EQ(mPeer->view->ChildGet(index), adopted); // not moved to the end
    // Both ways of letting go are tried in turn. Unlike a control the adapter made itself, the
    // adopted one stays in its parent and stays shown.
    adapter->invalidate();
    delete adapter;
    EXPECT_EQ(adopted->UI_GetParentNode(), mPeer->view.get());
    EXPECT_TRUE(adopted->UI_IsShown());
}

} // namespace Trelis
