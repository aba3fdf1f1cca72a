// WindowElementModalTest.cpp: the windows disabled while modal dialogs run and enabled again
// afterwards, the current window, and the modal-depth callback of the host.
#include "WindowFixture.h"

#include "model/PropertyIds.h"
#include "model/TrelisBase.h"

#include <gtest/gtest.h>

namespace Trelis {
namespace {

using Widget = TestWindowWidget;

class ModalRun : public WindowFixture {
protected:
    // Reads the flag through the property, as a script would, so the tests see the effect of a
    // modal run and not its bookkeeping.
    bool enabled(ElementBase& window) { return get(window, kWzProperty_Enabled).toBoolean(); }
};

TEST_F(ModalRun, OtherEnabledWindowsAreDisabledForTheRunAndEnabledAfterIt) {
    WindowElement* shown = make("palette");
    WindowElement* disabledByScript = make("palette");
    WindowElement* dialog = make("dialog");
    ASSERT_NE(dialog, nullptr);
    // Disabled before the run starts, so the run must not list this window, or ending the run
    // would enable it against the script's wish.
    ASSERT_EQ(put(*disabledByScript, kWzProperty_Enabled, QvCore::Variant(false)), 0);
    // Must come before the disabling, because the current window is the one that is spared.
    makeCurrentWindow(dialog);
    disableWindowsForModal();
    EXPECT_FALSE(enabled(*shown));
    EXPECT_TRUE(enabled(*dialog)); // the dialog of the run
    // A window created while a run is active starts disabled and joins that run's list, so it is
    // enabled again with the others.
    WindowElement* madeDuringTheRun = make("palette");
    EXPECT_FALSE(enabled(*madeDuringTheRun));

    reenableWindowsAfterModal();
    makeCurrentWindow(nullptr);
    EXPECT_TRUE(enabled(*shown));
    EXPECT_TRUE(enabled(*madeDuringTheRun));
    EXPECT_FALSE(enabled(*disabledByScript)); // the script's choice stays
    reenableWindowsAfterModal();              // nothing left: nothing happens
    EXPECT_FALSE(enabled(*disabledByScript));
}

// Follows two levels of modal runs by hand, in the order a nested show() needs: make current,
// disable, enable again, then give the current window back.
TEST_F(ModalRun, NestedRunsEnableTheirOwnDialogAndRestoreTheOuterOne) {
    WindowElement* outer = make("dialog");
    WindowElement* inner = make("dialog");
    WindowElement* palette = make("palette");
    ASSERT_NE(palette, nullptr);
    makeCurrentWindow(outer);
    disableWindowsForModal(); // the outer run disables the inner dialog and the palette
    EXPECT_FALSE(enabled(*inner));
    // The inner dialog's run makes it current, which enables it.
    EXPECT_EQ(makeCurrentWindow(inner), outer);
    EXPECT_TRUE(enabled(*inner));
    disableWindowsForModal();
    EXPECT_FALSE(enabled(*outer));
    reenableWindowsAfterModal();
    EXPECT_EQ(makeCurrentWindow(outer), inner);
    EXPECT_TRUE(enabled(*outer));
    // The palette belongs to the outer run's list, so the end of the inner run must not enable it.
    EXPECT_FALSE(enabled(*palette));
    reenableWindowsAfterModal();
    makeCurrentWindow(nullptr);
    EXPECT_TRUE(enabled(*palette));
    EXPECT_TRUE(enabled(*inner)); // taken out of the outer run's list when it became current
}

TEST_F(ModalRun, ADestroyedWindowLeavesTheModalStack) {
    WindowElement* dialog = make("dialog");
    WindowElement* palette = make("palette");
    ASSERT_NE(palette, nullptr);
    makeCurrentWindow(dialog);
    disableWindowsForModal();
    // The first call finds the palette in the list and removes it; the second finds nothing and
    // returns false.
    EXPECT_TRUE(removeFromModalStack(palette));
    EXPECT_FALSE(removeFromModalStack(palette));
    reenableWindowsAfterModal();
    makeCurrentWindow(nullptr);
    EXPECT_FALSE(enabled(*palette)); // no longer listed: not enabled again
}

TEST_F(ModalRun, ADialogRunDisablesTheOtherWindowsUntilItEnds) {
    WindowElement* palette = make("palette");
    WindowElement* dialog = make("dialog");
    ASSERT_NE(dialog, nullptr);
    // Starts as true so that the later check also fails if the action was never run.
    bool paletteEnabledDuringRun = true;
    auto look = [&](Widget&) { paletteEnabledDuringRun = enabled(*palette); };
    QvCore::Variant result;
    ASSERT_EQ(show(*dialog, {look, Widget::pressDefault()}, result), 0);
    EXPECT_FALSE(paletteEnabledDuringRun);
    EXPECT_TRUE(enabled(*palette));
}

TEST_F(ModalRun, TheHostHearsOfEveryChangeOfTheModalDepth) {
    // The modal-depth callback is passed to start(), so the global object has to be stopped and
    // started again to install it.
    ASSERT_EQ(global().stop(), 0);
    std::vector<unsigned> depths;
    ASSERT_EQ(global().start(
                  [](unsigned depth, void* data) {
                      static_cast<std::vector<unsigned>*>(data)->push_back(depth);
                  },
                  &depths),
              0);
    // The restart needs the element classes registered again before windows can be made.
    registerClasses();
    WindowElement* outer = make("dialog");
    WindowElement* inner = make("dialog");
    ASSERT_NE(inner, nullptr);
    // The inner run takes its actions from the same queue as the outer one: pressCancel ends the
    // inner dialog, then pressDefault ends the outer.
    auto showInner = [&](Widget&) {
        QvCore::Variant ignored;
        inner->call(kWzProperty_Show, QvCore::Array(), ignored);
    };
    QvCore::Variant result;
    ASSERT_EQ(show(*outer, {showInner, Widget::pressCancel(), Widget::pressDefault()}, result), 0);
    EXPECT_EQ(result.getInteger(), 1);
    // Outer starts (1), inner starts (2), inner ends (1), outer ends (0).
    EXPECT_EQ(depths, (std::vector<unsigned>{1, 2, 1, 0}));
    EXPECT_EQ(global().getModalDepth(), 0);
}

} // namespace
} // namespace Trelis
