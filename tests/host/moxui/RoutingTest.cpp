// RoutingTest.cpp: keyboard routing (filters, pre-keyboard, keyboard, dialog keys), order and
// the handled flag; mouse delivery and hovering.
#include "WorldFixture.h"

#include "moxui/ui/InputRouter.h"
#include "moxui/ui/OS_Window.h"
#include "moxui/ui/UI_Dialog.h"
#include "moxui/ui/UI_NodeManager.h"
#include "moxui/ui/UI_SubView.h"

#include "inkrig/Supplier.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace moxui::ui;

// The tree is the window with panel and other, and panel with field. The tests install logging
// functions on these nodes and compare the order in which a routed key reaches them.
class Routing : public MoxuiWorld {
protected:
    void SetUp() override {
        MoxuiWorld::SetUp();
        window = new OS_Window;
        window->UI_CreateWindow(u"w", nullptr, RECT{0, 0, 100, 100}, 0, 0);
        panel = new UI_SubView;
        field = new UI_SubView;
        other = new UI_SubView;
        window->ChildPushBack(panel);
        panel->ChildPushBack(field);
        window->ChildPushBack(other);
    }

    // A function that logs its name and the node it was given, and consumes when told to.
    boost::shared_ptr<KeyboardEventFunction> logger(const std::string& name, bool consume = false) {
        return boost::shared_ptr<KeyboardEventFunction>(new KeyboardEventFunction(
            [this, name, consume](UI_Node* node, const KeyboardEvent&, bool& handled) {
                // Logs the node handed to the function, which need not be the one it is installed
                // on: "panel@field" is panel's function being told about field. Nodes other than
                // field and window show as "@?".
                log.push_back(name + (node == field.get()    ? "@field"
                                      : node == window.get() ? "@window"
                                                             : "@?"));
                if (consume) handled = true;
                // The result is the opposite of the flag on purpose: a router that went by the
                // result would stop at the functions that do not consume and run on past the one
                // that does.
                return !consume; // the result must not matter
            }));
    }

    // Only the code varies between calls. A key made with kReturn still carries 'A' as its virtual
    // key, so the dialog test below depends on the code alone.
    static KeyboardEvent key(int code = KeyboardCode::kPrintable) {
        return KeyboardEvent(KeyboardEvent::kActionKeyDown, 'A', code, u'a', 0,
                             OS_Event(WM_KEYDOWN, 'A'));
    }

    boost::intrusive_ptr<OS_Window> window;
    boost::intrusive_ptr<UI_SubView> panel, field, other;
    std::vector<std::string> log;
};

// The first phase goes through the whole tree from the window down and so reaches other, which is
// off the focus path. The second climbs from field over panel to the window and leaves other out.
// Each function is told about field, the target, and the result is false because none consumed the
// key.
TEST_F(Routing, PreKeyboardOfTheWholeTreeThenKeyboardFromTheFocusUp) {
    window->UI_AddCustomKeyboardEventFunction(logger("window"));
    panel->UI_AddCustomKeyboardEventFunction(logger("panel"));
    field->UI_AddCustomKeyboardEventFunction(logger("field"));
    other->UI_AddCustomKeyboardEventFunction(logger("other")); // not on the focus path
    other->UI_AddCustomPreKeyboardEventFunction(logger("pre-other"));
    window->UI_AddCustomPreKeyboardEventFunction(logger("pre-window"));
    field->UI_GainKeyboardFocus(1);

    EXPECT_FALSE(InputRouter::RouteKeyboardEvent(*window, key()));
    const std::vector<std::string> expected = {"pre-window@field", "pre-other@field", "field@field",
                                               "panel@field", "window@field"};
    EXPECT_EQ(log, expected);
}

TEST_F(Routing, HandledFlagStopsTheRouteAtOnce) {
    window->UI_AddCustomPreKeyboardEventFunction(logger("pre"));
    // Consuming at the field keeps the key from panel, the next node up. The function of the
    // earlier phase has already run by then and stays in the log.
    field->UI_AddCustomKeyboardEventFunction(logger("field", true));
    panel->UI_AddCustomKeyboardEventFunction(logger("panel"));
    field->UI_GainKeyboardFocus(1);
    EXPECT_TRUE(InputRouter::RouteKeyboardEvent(*window, key()));
    EXPECT_EQ(log, (std::vector<std::string>{"pre@field", "field@field"}));

    log.clear();
    // Order -1 puts it before the function added first with the default order. Consuming here ends
    // the route inside the first phase, so neither that function nor the field's is reached.
    window->UI_AddCustomPreKeyboardEventFunction(logger("pre-consumes", true), -1); // runs first
    EXPECT_TRUE(InputRouter::RouteKeyboardEvent(*window, key()));
    EXPECT_EQ(log, (std::vector<std::string>{"pre-consumes@field"}));
}

// Added as b, c, a, d with the orders 0, 0, -5 and 3. The lowest order runs first, and b stays
// before c because equal orders keep the sequence of insertion.
TEST_F(Routing, FunctionsRunByOrderThenByInsertion) {
    field->UI_AddCustomKeyboardEventFunction(logger("b"), 0);
    field->UI_AddCustomKeyboardEventFunction(logger("c"), 0);
    field->UI_AddCustomKeyboardEventFunction(logger("a"), -5);
    field->UI_AddCustomKeyboardEventFunction(logger("d"), 3);
    field->UI_GainKeyboardFocus(1);
    InputRouter::RouteKeyboardEvent(*window, key());
    EXPECT_EQ(log, (std::vector<std::string>{"a@field", "b@field", "c@field", "d@field"}));
}

// With no focus the climb starts at the window itself, so the field's function is not asked, and
// the window is the node handed on.
TEST_F(Routing, WithoutFocusTheWindowIsTheTarget) {
    window->UI_AddCustomKeyboardEventFunction(logger("window"));
    field->UI_AddCustomKeyboardEventFunction(logger("field"));
    InputRouter::RouteKeyboardEvent(*window, key());
    EXPECT_EQ(log, (std::vector<std::string>{"window@window"}));
}

// While panel is registered its function runs ahead of the window's, and only once: the walk
// through the tree does not repeat it. After that the plain tree order returns.
TEST_F(Routing, FilterNodesSeeTheKeyFirstWhileRegistered) {
    window->UI_AddCustomPreKeyboardEventFunction(logger("pre-window"));
    panel->UI_AddCustomPreKeyboardEventFunction(logger("pre-panel"));
    field->UI_GainKeyboardFocus(1);
    {
        // The registration lasts as long as this object does. It has to be kept in a variable; a
        // discarded result would end the registration before the key is routed.
        auto registration =
            UI_NodeManager::AddAndRemoveKeyboardEventFilterNode(nullptr, panel.get(), 0);
        InputRouter::RouteKeyboardEvent(*window, key());
        EXPECT_EQ(log, (std::vector<std::string>{"pre-panel@field", "pre-window@field"}));
    }
    log.clear();
    InputRouter::RouteKeyboardEvent(*window, key());
    EXPECT_EQ(log, (std::vector<std::string>{"pre-window@field", "pre-panel@field"}));
}

TEST_F(Routing, DialogReturnAndEscapeOnlyWhenNoFunctionConsumed) {
    // Declared before the dialog and therefore destroyed after it, as the dialog is built on a
    // reference to the supplier.
    std::unique_ptr<inkrig::SupplierInterface> supplier(inkrig::NewOSSupplier());
    boost::intrusive_ptr<UI_Dialog> dialog(
        new UI_Dialog(*supplier, u"d", {-2147483648.0f, -2147483648.0f}, {200, 100}, false, nullptr,
                      true, false, true, true, 0x06C80000, UI_Dialog::kKindDialog, {}));
    std::vector<std::string> hooks;
    auto* container = dialog->GetDialogViewContainer();
    container->SetOnReturnKeyCallBack(UI_DialogViewContainer::KeyCallback(
        new boost::function<void()>([&] { hooks.push_back("return"); })));
    container->SetOnEscapeKeyCallBack(UI_DialogViewContainer::KeyCallback(
        new boost::function<void()>([&] { hooks.push_back("escape"); })));
    EXPECT_TRUE(InputRouter::RouteKeyboardEvent(*dialog, key(KeyboardCode::kReturn)));
    // Enter runs the same hook as Return, which is why "return" appears twice in the final list.
    // Both calls report the key as handled.
    EXPECT_TRUE(InputRouter::RouteKeyboardEvent(*dialog, key(KeyboardCode::kEnter)));
    EXPECT_TRUE(InputRouter::RouteKeyboardEvent(*dialog, key(KeyboardCode::kEscape)));
    // Tab has no hook here and no function consumes it, so the key is reported as not handled.
    EXPECT_FALSE(InputRouter::RouteKeyboardEvent(*dialog, key(KeyboardCode::kTab)));
    // Carries the Return code, but as a release. The hooks act on the press only; otherwise one
    // keystroke would run them twice.
    const KeyboardEvent up(KeyboardEvent::kActionKeyUp, VK_RETURN, KeyboardCode::kReturn, u'\r', 0,
                           OS_Event(WM_KEYUP));
    EXPECT_FALSE(InputRouter::RouteKeyboardEvent(*dialog, up));
    dialog->UI_AddCustomKeyboardEventFunction(logger("consumes", true));
    // Handled again, but this time by the function, so the escape hook stays silent: the list
    // below has one "escape" for two Escape keys.
    EXPECT_TRUE(InputRouter::RouteKeyboardEvent(*dialog, key(KeyboardCode::kEscape)));
    EXPECT_EQ(hooks, (std::vector<std::string>{"return", "return", "escape"}));
}

TEST_F(Routing, MouseGoesToTheTargetOnlyAndHoverSendsOut) {
    std::vector<std::string> events;
    const auto mouseLogger = [&](const std::string& name, bool consume) {
        return boost::shared_ptr<MouseEventFunction>(new MouseEventFunction(
            [&events, name, consume](UI_Node*, const MouseEvent& e, bool& handled) {
                // An entry reads name, action and the x position cut to an integer: "field:3@3" is
                // action 3 at x = 3.
                events.push_back(name + ":" + std::to_string(e.GetAction()) + "@" +
                                 std::to_string(static_cast<int>(e.GetPosition().x)));
                handled = consume;
                return consume;
            }));
    };
    window->UI_SetLocalRectF({100, 100, 300, 300});
    panel->UI_SetLocalRectF({10, 10, 200, 200});
    field->UI_SetLocalRectF({5, 5, 50, 20});
    field->UI_AddCustomMouseEventFunction(mouseLogger("field", true));
    // Never appears in the log: the function before it consumes each event, and the handled flag
    // ends the delivery within the same node.
    field->UI_AddCustomMouseEventFunction(mouseLogger("field-late", false));
    panel->UI_AddCustomMouseEventFunction(mouseLogger("panel", false)); // no bubbling to it

    EXPECT_TRUE(InputRouter::MovePointer(field.get(), {3, 4}));
    EXPECT_TRUE(field->UI_IsMouseOver(false));
    // With true the hover of a descendant counts, with false only that of the node itself.
    EXPECT_TRUE(panel->UI_IsMouseOver(true));
    EXPECT_FALSE(panel->UI_IsMouseOver(false));
    // The result belongs to the new target: panel's function does not consume, so it is false
    // although field consumed its leave event. That event is not converted to field's own
    // coordinates, where x would be 40 - 5 = 35.
    EXPECT_FALSE(InputRouter::MovePointer(panel.get(), {40, 0}));
    // The field is left at the pointer's position in the window's coordinates: 10 + 40.
    EXPECT_EQ(events, (std::vector<std::string>{"field:3@3", "field:5@50", "panel:3@40"}));
    // Gives up the fixture's own reference, so the window holds the last one to panel, its first
    // child. The removal then destroys the node under the pointer, and the hover must not keep
    // pointing at it.
    panel.reset();
    window->ChildRemove(window->ChildGet(0));
    EXPECT_EQ(InputRouter::GetHoveredNode(), nullptr); // left with its subtree
}

} // namespace
