// WindowElementShowTest.cpp: what show() of a window returns, the modal run of dialogs with its
// current window and modal depth, a second show during a run, hide, and close without widget.
#include "WindowFixture.h"

#include "model/PropertyIds.h"
#include "model/TrelisBase.h"
#include "qvcore/ErrorCodes.h"

#include <gtest/gtest.h>

namespace Trelis {
namespace {

using Widget = TestWindowWidget;

class WindowShow : public WindowFixture {};

TEST_F(WindowShow, ResultsOfShow) {
    // One row per way of ending a show, with the number that show() returns for it.
    struct Case {
        const char* what;
        const char* type;
        // Actions carried out in turn during the modal run; windows that are not dialogs have no
        // run and need none.
        std::vector<Widget::Action> run;
        int result;
    };
    // The default button gives 1 and the cancel button 2. The close box leaves the preset 2 in
    // place, whereas a close without argument gives 0.
    const Case kCases[] = {
        {"a palette returns at once", "palette", {}, 0},
        {"a window returns at once", "window", {}, 0},
        {"default button", "dialog", {Widget::pressDefault()}, 1},
        {"cancel button", "dialog", {Widget::pressCancel()}, 2},
        {"close with a number", "dialog", {Widget::closeWith(7)}, 7},
        {"close without argument", "dialog", {Widget::closeWithoutResult()}, 0},
        {"close box keeps the preset", "dialog", {Widget::closeBox()}, 2},
        {"hide ends the run with exitModal(0)", "dialog", {Widget::hideWindow()}, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        WindowElement* window = make(c.type);
        ASSERT_NE(window, nullptr) << error.getText().toUTF8();
        QvCore::Variant result;
        // The row is const, so its actions are copied into a fresh queue for show() to consume.
        ASSERT_EQ(show(*window, {c.run.begin(), c.run.end()}, result), 0)
            << error.getText().toUTF8();
        // Even a window that returns at once gives the number 0, not undefined.
        EXPECT_TRUE(result.isNumber());
        EXPECT_EQ(result.getInteger(), c.result);
        // An empty queue proves that the run did not end before its last action.
        EXPECT_TRUE(actions.empty());
        EXPECT_EQ(getCurrentWindow(), nullptr);
        EXPECT_EQ(global().getModalDepth(), 0);
        // A dialog's widget goes with its run; other windows stay shown.
        EXPECT_EQ(window->hasWidget(), !window->isDialog());
        if (!window->isDialog()) {
            EXPECT_TRUE(get(*window, kWzProperty_Visible).getBoolean());
        }
    }
}

// Checks that a result refused by onClose is forgotten, both for the rest of the same run and for
// the next one.
TEST_F(WindowShow, AVetoedResultDoesNotOutliveItsRun) {
    WindowElement* dialog = make("dialog");
    ASSERT_NE(dialog, nullptr);
    // The handler reads the variable at each call, so the later script can lift the veto without
    // replacing the handler.
    run("var allow = false; this.onClose = function () { log.push('close'); return allow; };",
        *dialog);
    QvCore::Variant result;
    // close(1) is vetoed by the handler; hide then ends the run through exitModal(0).
    ASSERT_EQ(show(*dialog, {Widget::closeWith(1), Widget::hideWindow()}, result), 0);
    // 0 comes from the hide; a 1 here would be the vetoed result leaking through.
    EXPECT_EQ(result.getInteger(), 0);
    run("allow = true;", *dialog);
    ASSERT_EQ(show(*dialog, {Widget::closeBox()}, result), 0);
    EXPECT_EQ(result.getInteger(), 2);
    // Two entries for three endings: closeWith(1) and the close box asked the handler, the hide
    // did not.
    EXPECT_EQ(log(), "close close");
}

TEST_F(WindowShow, ASecondShowDuringTheRunFailsAndTheRunGoesOn) {
    WindowElement* dialog = make("dialog");
    ASSERT_NE(dialog, nullptr);
    int nestedCode = 0;
    std::string nestedText;
    // Uses its own result and error objects, so the refused call cannot disturb those of the outer
    // show.
    auto showAgain = [&](Widget&) {
        QvCore::Variant ignored;
        QvCore::Error nested;
        nestedCode = dialog->call(kWzProperty_Show, QvCore::Array(), ignored, &nested);
        nestedText = nested.getText().toUTF8();
    };
    QvCore::Variant result;
    ASSERT_EQ(show(*dialog, {showAgain, Widget::pressDefault()}, result), 0);
    // The run went on after the refused call and ended through the default button.
    EXPECT_EQ(result.getInteger(), 1);
    EXPECT_EQ(nestedCode, QvCore::kErrGeneral);
    EXPECT_NE(nestedText.find("It is illegal to hide a dialog window then show it again"),
              std::string::npos)
        << nestedText;
    // After its run the dialog can be shown again, on a new widget tree.
    ASSERT_EQ(show(*dialog, {Widget::pressCancel()}, result), 0);
    EXPECT_EQ(result.getInteger(), 2);
}

TEST_F(WindowShow, AFailingRunRestoresTheCurrentWindowAndTheModalDepth) {
    WindowElement* outer = make("dialog");
    WindowElement* inner = make("dialog");
    ASSERT_NE(inner, nullptr);
    int innerCode = 0;
    WindowElementBase* currentAfterFailure = nullptr;
    auto showInnerWithoutActions = [&](Widget&) {
        QvCore::Variant ignored;
        // Sets aside the remaining actions of the outer run, which would otherwise be consumed by
        // the inner one.
        Widget::ActionQueue outerActions = std::move(actions);
        // A moved-from container is left in an unspecified state, so it is emptied explicitly.
        actions.clear(); // the inner run finds nothing to do
        innerCode = inner->call(kWzProperty_Show, QvCore::Array(), ignored);
        // Has to be read while the outer dialog is still running, because the current window is
        // null once that run ends.
        currentAfterFailure = getCurrentWindow();
        // Gives the outer run its pressDefault back; without it the outer run would have nothing
        // to do either.
        actions = std::move(outerActions);
    };
    QvCore::Variant result;
    ASSERT_EQ(show(*outer, {showInnerWithoutActions, Widget::pressDefault()}, result), 0);
    EXPECT_EQ(result.getInteger(), 1);
    EXPECT_EQ(innerCode, QvCore::kErrGeneral);
    EXPECT_EQ(currentAfterFailure, outer);
    // A failed run drops the dialog's widget just as a normal one does.
    EXPECT_FALSE(inner->hasWidget());
    EXPECT_EQ(global().getModalDepth(), 0);
    // The failed dialog is not left "running": it shows again.
    ASSERT_EQ(show(*inner, {Widget::closeWith(3)}, result), 0);
    EXPECT_EQ(result.getInteger(), 3);
}

TEST_F(WindowShow, HideOfAHiddenWindowDoesNothing) {
    WindowElement* palette = make("palette");
    ASSERT_NE(palette, nullptr);
    QvCore::Variant result;
    // The palette has a widget before its first show, and hiding it then must not reach that
    // widget.
    ASSERT_EQ(call(*palette, kWzProperty_Hide, QvCore::Array(), result), 0);
    EXPECT_TRUE(widgetOf(*palette)->shows.empty());
    ASSERT_EQ(show(*palette, {}, result), 0);
    ASSERT_EQ(call(*palette, kWzProperty_Hide, QvCore::Array(), result), 0);
    EXPECT_TRUE(result.isUndefined());
    // One entry per call that reached the widget: the show and the second hide. The first hide
    // left no trace.
    EXPECT_EQ(widgetOf(*palette)->shows, (std::vector<bool>{true, false}));
    EXPECT_FALSE(get(*palette, kWzProperty_Visible).getBoolean());
}

TEST_F(WindowShow, CloseWithoutWidgetCallsOnClose) {
    WindowElement* dialog = make("dialog");
    ASSERT_NE(dialog, nullptr);
    QvCore::Variant result;
    // One complete run is used to get a dialog without widget, since the widget goes when the run
    // ends.
    ASSERT_EQ(show(*dialog, {Widget::pressDefault()}, result), 0);
    ASSERT_FALSE(dialog->hasWidget());
    // Without a handler, close still succeeds.
    EXPECT_EQ(call(*dialog, kWzProperty_Close, QvCore::Array(), result), 0); // no handler
    run("this.onClose = function () { log.push('onClose ' + arguments.length); };", *dialog);
    EXPECT_EQ(call(*dialog, kWzProperty_Close, {QvCore::Variant(4)}, result), 0);
    EXPECT_TRUE(result.isUndefined());
    // The argument 4 is not passed on: the handler sees no arguments.
    EXPECT_EQ(log(), "onClose 0");
}

TEST_F(WindowShow, OnShowComesAfterThePreparationAndOnce) {
    WindowElement* dialog = make("dialog { ok: Button { properties: { name: 'ok' } } }");
    ASSERT_NE(dialog, nullptr);
    // Logs true only if the default element is already set when onShow is called, which proves
    // that the preparation came first.
    run("this.onShow = function () { log.push('show ' + (this.defaultElement === this.ok)); };",
        *dialog);
    QvCore::Variant result;
    ASSERT_EQ(show(*dialog, {Widget::pressDefault()}, result), 0);
    // A dialog without widget whose `visible` is set waits for show(), which does not re-enter.
    EXPECT_EQ(put(*dialog, kWzProperty_Visible, QvCore::Variant(true)), 0);
    ASSERT_EQ(show(*dialog, {Widget::pressCancel()}, result), 0);
    EXPECT_EQ(result.getInteger(), 2);
    EXPECT_EQ(log(), "show true show true");
}

TEST_F(WindowShow, VisibleTrueShowsThroughShowAndFalseHides) {
    WindowElement* palette = make("palette");
    ASSERT_NE(palette, nullptr);
    run("this.onShow = function () { log.push('show'); };", *palette);
    // The handler's entry in the log shows that writing the property takes the same path as
    // calling show().
    ASSERT_EQ(put(*palette, kWzProperty_Visible, QvCore::Variant(true)), 0);
    EXPECT_EQ(log(), "show");
    EXPECT_TRUE(widgetOf(*palette)->visible);
    ASSERT_EQ(put(*palette, kWzProperty_Visible, QvCore::Variant(false)), 0);
    EXPECT_FALSE(widgetOf(*palette)->visible);
    // Each write reached the widget exactly once.
    EXPECT_EQ(widgetOf(*palette)->shows, (std::vector<bool>{true, false}));
}

TEST_F(WindowShow, VisibleWrittenDuringItsOwnShowDoesNotShowAgain) {
    WindowElement* dialog = make("dialog");
    ASSERT_NE(dialog, nullptr);
    // The handler writes the property in the middle of the show that called it, which would
    // recurse or start a second run if it were not ignored.
    run("this.onShow = function () { log.push('show'); this.visible = true; };", *dialog);
    int runs = 0;
    QvCore::Variant result;
    // The run count is copied out during the run, because the dialog's widget is gone once show()
    // returns.
    ASSERT_EQ(show(*dialog, {[&](Widget& widget) { runs = widget.runs; }, Widget::pressDefault()},
                   result),
              0);
    EXPECT_EQ(result.getInteger(), 1);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(log(), "show");
}

} // namespace
} // namespace Trelis
