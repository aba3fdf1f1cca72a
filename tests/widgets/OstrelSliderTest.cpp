// OstrelSliderTest.cpp: the slider adapter: value and limits on the host slider, and drags
// reported as "onChanging" for real moves and "onChange" when let go.
#include "widgets/OstrelSlider.h"

#include "ButtonFixture.h"
#include "elements/SliderElement.h"
#include "support/RuntimeErrorCode.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Trelis {

namespace {

class Slider : public ButtonFixture {
protected:
    void SetUp() override {
        ButtonFixture::SetUp();
        (new SliderElement(OstrelSlider::newWidget))->release();
        run("var slider = dialog.add('slider', undefined, 30, 0, 100);"
            "slider.onChanging = function () { log.push('changing ' + slider.value); };"
            "slider.onChange = function () { log.push('change ' + slider.value); };");
        element = elementOf("slider");
        ASSERT_TRUE(element);
        widget = dynamic_cast<OstrelSlider*>(element->getWidget());
        ASSERT_TRUE(widget);
    }
    void TearDown() override {
        run("slider = undefined;");
        ButtonFixture::TearDown();
    }
    moxui::controls::UI_Slider& control() {
        return *static_cast<moxui::controls::UI_Slider*>(
            static_cast<moxui::ui::UI_Node*>(widget->getFrameworkControl()));
    }

    ElementBase* element = nullptr; // held by the dialog
    OstrelSlider* widget = nullptr; // owned by the slider
};

} // namespace

TEST_F(Slider, TheHostSliderHoldsTheValueAndLimits) {
    EXPECT_EQ(control().GetValue(), 30);
    EXPECT_EQ(control().GetExtent().second, 100);
    EXPECT_EQ(control().GetLineSize(), 1.0);
    EXPECT_EQ(control().GetPageSize(), 20.0);
    const double kNaN = std::nan("");
    struct Case {
        double value, minimum, maximum, read;
    };
    // clang-format off
    const Case kCases[] = {
        {42.5, 0,  100, 42.5},
        {kNaN, -5, 5,   0},
        {kNaN, 10, 20,  10},   // 0 is outside: the host keeps the value within the limits
        {500,  0,  100, 100},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.value);
        widget->setValueAndLimits(c.value, c.minimum, c.maximum);
        double value = 1, minimum = 1, maximum = 1;
        widget->getValueAndLimits(value, minimum, maximum);
        EXPECT_EQ(value, c.read);
        EXPECT_EQ(minimum, c.minimum);
        EXPECT_EQ(maximum, c.maximum);
    }
}

TEST_F(Slider, DragsReportOnlyRealMovesAndTheCommit) {
    control().DragTo(40);
    control().DragTo(40);
    control().DragTo(55);
    control().EndDrag();
    EXPECT_EQ(log(), "changing 40 changing 55 change 55");
    EXPECT_EQ(run("slider.value").toNumber(), 55);
}

TEST_F(Slider, NotifyOnChangeRunsTheHandler) {
    run("slider.notify('onChange');");
    EXPECT_EQ(log(), "change 30");
}

TEST_F(Slider, AWidgetForAHostSliderIsRefused) {
    int host = 0;
    EXPECT_EQ(codeOf([&] { delete OstrelSlider::newWidget(*element, &host); }), -33);
}

} // namespace Trelis
