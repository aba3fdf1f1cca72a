// WindowShowTest.cpp: what show() of a window returns, the modal run of dialogs with its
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
    struct Case {
        const char* what;
        const char* type;
        std::vector<Widget::Action> run;
        int result;
    };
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
        ASSERT_EQ(show(*window, {c.run.begin(), c.run.end()}, result), 0)
            << error.getText().toUTF8();
        EXPECT_TRUE(result.isNumber());
        EXPECT_EQ(result.getInteger(), c.result);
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

} // namespace
} // namespace Trelis
