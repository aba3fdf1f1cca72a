// DisplayPropertiesTest.cpp: `visible` with its pushes, `show` and `hide` of non-windows.
#include "support/PropertyComponentFixture.h"

#include "model/PropertyIds.h"
#include "qvcore/ErrorCodes.h"

#include <gtest/gtest.h>

namespace Trelis {

namespace {

class DisplayPropertiesTest : public DialogWithButtonFixture {
protected:
    QvCore::Variant call(ElementBase& element, std::uint32_t id, int expectedCode = 0) {
        QvCore::Variant result("not set");
        EXPECT_EQ(element.call(id, QvCore::Array(), result), expectedCode);
        return result;
    }
};

TEST_F(DisplayPropertiesTest, ShowAnswersZeroAndHideUndefined) {
    for (bool withWidget : {false, true}) {
        SCOPED_TRACE(withWidget ? "with widget" : "without widget");
        if (withWidget) {
            ASSERT_EQ(button->createWidgetTree(nullptr), 0);
        }
        EXPECT_EQ(call(*button, kWzProperty_Hide), QvCore::Variant());
        EXPECT_EQ(get(*button, kWzProperty_Visible), QvCore::Variant(false));
        EXPECT_EQ(call(*button, kWzProperty_Show), QvCore::Variant(0));
        EXPECT_EQ(get(*button, kWzProperty_Visible), QvCore::Variant(true));
    }
    // The widget first gets the pending push of the last show without widget.
    EXPECT_EQ(widgetOf(*button).shows, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(put(*button, kWzProperty_Show, QvCore::Variant(1)), QvCore::kErrNotHandled);
}

TEST_F(DisplayPropertiesTest, AVisibleWrittenBeforeTheWidgetBecomesAHide) {
    EXPECT_EQ(get(*button, kWzProperty_Visible), QvCore::Variant(true)); // the default
    ASSERT_EQ(put(*button, kWzProperty_Visible, QvCore::Variant(0)), 0);
    ASSERT_EQ(button->createWidgetTree(nullptr), 0);
    EXPECT_EQ(widgetOf(*button).shows, std::vector<bool>{false});
    // Read back from the widget once stale.
    widgetOf(*button).visible = true;
    button->setStoredValueValid(kWzProperty_Visible, false);
    EXPECT_EQ(get(*button, kWzProperty_Visible), QvCore::Variant(true));
}

TEST_F(DisplayPropertiesTest, APushedVisibleDoesNotShowAWindowAgain) {
    // A window's own show builds its widgets and pushes its members, this one included; the
    // push must not run that show again.
    put(*window, kWzProperty_Visible, QvCore::Variant(false));
    put(*window, kWzProperty_Visible, QvCore::Variant(true));
    SharedKindComponents::windowDisplay()->calls = 0;
    ASSERT_EQ(window->createWidgetTree(nullptr), 0);
    ASSERT_EQ(window->pushPropertiesToView(false), 0);
    EXPECT_EQ(widgetOf(*window).shows, std::vector<bool>{true});
    EXPECT_EQ(SharedKindComponents::windowDisplay()->calls, 0);
}

} // namespace

} // namespace Trelis
