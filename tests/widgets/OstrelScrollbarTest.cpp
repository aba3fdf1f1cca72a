// OstrelScrollbarTest.cpp: the scroll bar adapter: the orientation from the element's shape,
// rebuilding across the diagonal with everything the user and the script set kept, and values
// on the host bar.
#include "widgets/OstrelScrollbar.h"

#include "PaletteFixture.h"
#include "model/ElementBase.h"
#include "support/RuntimeErrorCode.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>

namespace Trelis {

namespace {

using moxui::controls::UI_ScrollBar;

class Scrollbar : public PaletteFixture {
protected:
    OstrelScrollbar& widget(const char* name = "bar") {
        return *dynamic_cast<OstrelScrollbar*>(widgetOf(name));
    }
    UI_ScrollBar& control(const char* name = "bar") {
        return *dynamic_cast<UI_ScrollBar*>(controlOf(name));
    }
};

} // namespace

TEST_F(Scrollbar, TheElementsShapeChoosesTheHostStyle) {
    struct Case {
        const char* make;
        unsigned style;
        bool horizontal;
    };
    // A size stored before the widget is made chooses the style; bounds given to add() arrive
    // afterwards and rebuild a bar that has the wrong orientation.
    // clang-format off
    const Case kCases[] = {
        {"new Window('palette { b: Scrollbar { preferredSize: [20, 200] } }').b", 4, false},
        {"new Window('palette { b: Scrollbar { preferredSize: [200, 20] } }').b", 2, true},
        {"new Window('palette { b: Scrollbar { preferredSize: [50, 50] } }').b",  2, true},
        {"palette.add('scrollbar')",                                              0, true},
        {"palette.add('scrollbar', [0, 0, 20, 200])",                             4, false},
        {"palette.add('scrollbar', [0, 0, 200, 20])",                             0, true},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.make);
        run((std::string("var shaped = ") + c.make + ";").c_str());
        EXPECT_EQ(control("shaped").GetStyle(), c.style);
        EXPECT_EQ(widget("shaped").isHorizontal(), c.horizontal);
    }
}

TEST_F(Scrollbar, CrossingTheDiagonalRebuildsTheBarKeepingValuesStepsStatesAndGraphics) {
    run("var bar = palette.add('scrollbar', [0, 0, 200, 20], 30, 0, 100);"
        "bar.stepdelta = 5; bar.jumpdelta = 25; bar.enabled = false;"
        "bar.graphics.font = Trelis.newFont('Tahoma-Bold:12');");
    UIWidgetGState* gstate = &widget().getGState();
    const boost::intrusive_ptr<UI_ScrollBar> old(&control());
    moxui::ui::UI_Node* parent = old->UI_GetParentNode();

    run("bar.size = [20, 200];");
    UI_ScrollBar& vertical = control();
    EXPECT_NE(&vertical, old.get());
    EXPECT_EQ(vertical.GetStyle(), 4u);
    EXPECT_FALSE(old->UI_GetParentNode()) << "the old bar left the view";
    EXPECT_EQ(vertical.UI_GetParentNode(), parent);
    EXPECT_TRUE(vertical.GetSnapLinesOnThumbScroll());
    EXPECT_FALSE(vertical.UI_IsEnabled());
    EXPECT_EQ(vertical.GetValueRange().first, 30);
    EXPECT_EQ(vertical.GetExtent(), std::make_pair(0.0f, 100.0f));
    EXPECT_EQ(vertical.GetLineSize(), 5);
    EXPECT_EQ(vertical.GetPageSize(), 25);
    EXPECT_EQ(vertical.UI_GetLocalRectF().height, 200);
    EXPECT_EQ(&widget().getGState(), gstate) << "the graphics state outlives the control";
    EXPECT_EQ(run("bar.graphics.font.size").toNumber(), 12);

    struct Case {
        const char* size;
        unsigned style;
        bool rebuilt;
    };
    // From the vertical bar on: a square turns it horizontal, a square keeps a horizontal one.
    // clang-format off
    const Case kCases[] = {
        {"[20, 300]",  4, false},
        {"[100, 100]", 2, true},
        {"[100, 100]", 2, false},
        {"[150, 20]",  2, false},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.size);
        const UI_ScrollBar* before = &control();
        run((std::string("bar.size = ") + c.size + ";").c_str());
        EXPECT_EQ(control().GetStyle(), c.style);
        EXPECT_EQ(&control() != before, c.rebuilt);
        EXPECT_EQ(run("bar.value").toNumber(), 30);
    }
}

TEST_F(Scrollbar, ValuesAndStepsLiveInTheHostBarAsFloats) {
    run("var bar = palette.add('scrollbar', [0, 0, 200, 20], 30, 0, 100);");
    const double kNaN = std::nan("");
    struct Case {
        double value, minimum, maximum, read;
    };
    // clang-format off
    const Case kCases[] = {
        {42.5, 0,  100, 42.5},
        {kNaN, -5, 5,   0},
        {0.1,  0,  1,   static_cast<double>(0.1f)},
        {500,  0,  100, 100},
        {1e300, 0, 1e300, static_cast<double>(FLT_MAX)},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.value);
        widget().setValueAndLimits(c.value, c.minimum, c.maximum);
        double value = 1, minimum = 1, maximum = 1;
        widget().getValueAndLimits(value, minimum, maximum);
        EXPECT_EQ(value, c.read);
        EXPECT_EQ(minimum, static_cast<double>(static_cast<float>(c.minimum)));
    }
    widget().setScrollDeltas(2.5, 40);
    double step = 0, jump = 0;
    widget().getScrollDeltas(step, jump);
    EXPECT_EQ(step, 2.5);
    EXPECT_EQ(jump, 40);
}

TEST_F(Scrollbar, AWidgetForAHostBarIsRefused) {
    run("var bar = palette.add('scrollbar');");
    int host = 0;
    EXPECT_EQ(codeOf([&] { delete OstrelScrollbar::newWidget(*elementOf("bar"), &host); }), -33);
}

} // namespace Trelis
