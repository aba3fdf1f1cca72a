// OstrelProgressBarTest.cpp: the progress bar adapter: values and limits scaled into the host's
// unsigned amount and total, clamped to the bar, also while disabled.
#include "widgets/OstrelProgressBar.h"

#include "ButtonFixture.h"
#include "elements/ProgressbarElement.h"
#include "support/RuntimeErrorCode.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace Trelis {

namespace {

class ProgressBar : public ButtonFixture {
protected:
    void SetUp() override {
        ButtonFixture::SetUp();
        (new ProgressbarElement(OstrelProgressBar::newWidget))->release();
        run("var bar = dialog.add('progressbar', undefined, 25, 100);");
        element = elementOf("bar");
        ASSERT_TRUE(element);
        widget = dynamic_cast<OstrelProgressBar*>(element->getWidget());
        ASSERT_TRUE(widget);
    }
    void TearDown() override {
        run("bar = undefined;");
        ButtonFixture::TearDown();
    }
    moxui::controls::UI_ProgressBar& control() {
        return *static_cast<moxui::controls::UI_ProgressBar*>(
            static_cast<moxui::ui::UI_Node*>(widget->getFrameworkControl()));
    }

    ElementBase* element = nullptr;      // held by the dialog
    OstrelProgressBar* widget = nullptr; // owned by the progress bar
};

} // namespace

TEST_F(ProgressBar, TheScriptsValueAndLimitsReachTheHostBar) {
    EXPECT_EQ(control().GetAmount(), 2500u);
    EXPECT_EQ(control().GetTotal(), 10000u);
    run("bar.value = 40; bar.maxvalue = 50;");
    EXPECT_EQ(control().GetAmount(), 4000u);
    EXPECT_EQ(control().GetTotal(), 5000u);
    EXPECT_EQ(run("bar.value").toNumber(), 40);
    unsigned width = 0, height = 0;
    widget->getPreferredSize(width, height);
    EXPECT_EQ(width, 100u);
    EXPECT_EQ(height, 17u);
}

TEST_F(ProgressBar, ValuesAreScaledClampedAndReadBackQuantised) {
    const double kNaN = std::nan("");
    struct Case {
        double value, minimum, maximum;
        unsigned amount, total;
        double readValue, readMaximum;
    };
    // clang-format off
    const Case kCases[] = {
        {25,     0,   100,  2500,  10000,      25,     100},
        {0.25,   0,   0.5,  250,   500,        0.25,   0.5},
        {0.025,  0,   0.05, 250,   500,        0.025,  0.05},
        {15,     10,  20,   500,   1000,       15,     20},
        {-5,     0,   100,  0,     10000,      0,      100},  // below the minimum: empty
        {500,    0,   100,  10000, 10000,      100,    100},  // above the maximum: full
        {5,      10,  0,    0,     0,          10,     10},   // inverted limits: no bar
        {kNaN,   0,   100,  0,     10000,      0,      100},
        {1e12,   0,   1e12, UINT32_MAX, UINT32_MAX, UINT32_MAX / 100.0, UINT32_MAX / 100.0},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.value << " in " << c.minimum << ".." << c.maximum);
        widget->setValueAndLimits(c.value, c.minimum, c.maximum);
        EXPECT_EQ(control().GetAmount(), c.amount);
        EXPECT_EQ(control().GetTotal(), c.total);
        double value = 0, minimum = 0, maximum = 0;
        widget->getValueAndLimits(value, minimum, maximum);
        EXPECT_DOUBLE_EQ(value, c.readValue);
        EXPECT_EQ(minimum, c.minimum);
        EXPECT_DOUBLE_EQ(maximum, c.readMaximum);
    }
}

TEST_F(ProgressBar, ADisabledBarStillTakesNewValues) {
    run("bar.enabled = false; bar.value = 75;");
    EXPECT_EQ(control().GetAmount(), 7500u);
    EXPECT_EQ(run("bar.value").toNumber(), 75);
}

TEST_F(ProgressBar, OnlyASizeChangeRedrawsTheBar) {
    widget->setBounds({0, 0, 100, 17});
    const int before = control().GetInvalidateCount();
    widget->setBounds({10, 5, 110, 22});
    EXPECT_EQ(control().GetInvalidateCount(), before);
    widget->setBounds({10, 5, 60, 22});
    EXPECT_GT(control().GetInvalidateCount(), before);
    EXPECT_EQ(control().GetAmount(), 2500u);
}

TEST_F(ProgressBar, AWidgetForAHostBarIsRefused) {
    int host = 0;
    EXPECT_EQ(codeOf([&] { delete OstrelProgressBar::newWidget(*element, &host); }), -33);
}

} // namespace Trelis
