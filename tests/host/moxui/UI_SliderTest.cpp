// UI_SliderTest.cpp: the host slider and scroll bar under the user's keys and primary presses:
// steps towards either end, the change functions of a step, the scroll bar's arrows, and what
// the key route leaves to the control.
#include "WorldFixture.h"

#include "moxui/controls/UI_ScrollBar.h"
#include "moxui/controls/UI_Slider.h"
#include "moxui/ui/InputRouter.h"
#include "moxui/ui/OS_Window.h"

#include <boost/make_shared.hpp>

#include <string>

namespace {

using namespace moxui::controls;
using moxui::ui::KeyboardCode;
using moxui::ui::KeyboardEvent;
using moxui::ui::MouseEvent;
using moxui::ui::PointerEvent;

KeyboardEvent keyDown(short osCode) {
    return KeyboardEvent(KeyboardEvent::kActionKeyDown, osCode, KeyboardCode::kArrow, 0, 0, {});
}

class Sliders : public MoxuiWorld {
protected:
    // The change functions log "i<value>" (interactive) and "c<value>" (final).
    template <typename Control, typename Read> void logChanges(Control& control, Read read) {
        control.NotifyWhenChangedInteractively(boost::make_shared<ChangedFunction>(
            [this, &control, read](moxui::ui::Message*) { log += "i" + read(control) + " "; }));
        control.NotifyWhenChanged(boost::make_shared<ChangedFunction>(
            [this, &control, read](moxui::ui::Message*) { log += "c" + read(control) + " "; }));
    }
    static bool press(moxui::ui::UI_Node& node, float x, float y) {
        const bool down = moxui::ui::InputRouter::RouteMouseEvent(
            node, MouseEvent(PointerEvent::kActionDown, {x, y}, MouseEvent::kButtonPrimary, 1));
        moxui::ui::InputRouter::RouteMouseEvent(
            node, MouseEvent(PointerEvent::kActionUp, {x, y}, MouseEvent::kButtonPrimary, 1));
        return down;
    }

    std::string log;
};

std::string sliderValue(const UI_Slider& slider) {
    return std::to_string(static_cast<int>(slider.GetValue()));
}
std::string scrollValue(const UI_ScrollBar& bar) {
    return std::to_string(static_cast<int>(bar.GetValueRange().first));
}

} // namespace

TEST_F(Sliders, KeysStepByLinesAndPagesTowardsEitherEnd) {
    struct Case {
        const char* name;
        std::pair<double, double> extent;
        double value;
        short key;
        double expected;
    };
    // clang-format off
    const Case kCases[] = {
        {"right",                {0, 100}, 30, -39, 31},
        {"down",                 {0, 100}, 30, -40, 31},
        {"left",                 {0, 100}, 30, -37, 29},
        {"up",                   {0, 100}, 30, -38, 29},
        {"page down",            {0, 100}, 30, 34,  50},
        {"page up",              {0, 100}, 30, 33,  10},
        {"page up at the start", {0, 100}, 10, 33,  0},
        {"inverted extent",      {100, 0}, 30, -39, 29},
        {"inverted page",        {100, 0}, 30, 34,  10},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        boost::intrusive_ptr<UI_Slider> slider(new UI_Slider(2, false));
        slider->SetExtent(c.extent);
        slider->SetValue(c.value);
        slider->SetPageSize(20);
        EXPECT_TRUE(slider->UI_HandleKeyboardEvent(keyDown(c.key)));
        EXPECT_EQ(slider->GetValue(), c.expected);
    }
}

TEST_F(Sliders, AStepCallsTheInteractiveThenTheFinalFunctionsAndNoneWhenNothingMoves) {
    boost::intrusive_ptr<UI_Slider> slider(new UI_Slider(2, false));
    slider->SetExtent({0, 10});
    slider->SetValue(9);
    logChanges(*slider, sliderValue);
    EXPECT_TRUE(slider->UI_HandleKeyboardEvent(keyDown(-39)));
    EXPECT_TRUE(slider->UI_HandleKeyboardEvent(keyDown(-39))); // at the end: taken, no report
    EXPECT_FALSE(slider->UI_HandleKeyboardEvent(keyDown(65))); // not a slider key
    EXPECT_FALSE(slider->UI_HandleKeyboardEvent(
        KeyboardEvent(KeyboardEvent::kActionKeyUp, -37, KeyboardCode::kArrow, 0, 0, {})));
    slider->UI_SetEnabled(false);
    EXPECT_FALSE(slider->UI_HandleKeyboardEvent(keyDown(-37)));
    EXPECT_EQ(log, "i10 c10 ");
}

TEST_F(Sliders, APressOnTheTrackPagesTowardsItAndTheReleaseCommits) {
    struct Case {
        const char* name;
        int direction;
        float x, y;
        double expected;
        const char* log;
    };
    // A 200 x 20 horizontal or 20 x 200 vertical slider from 0 to 100 at 30, page 20.
    // clang-format off
    const Case kCases[] = {
        {"after the thumb",          2, 150, 10,  50, "i50 c50 "},
        {"before the thumb",         2, 20,  10,  10, "i10 c10 "},
        {"on the thumb",             2, 60,  10,  30, ""},
        {"vertical, below the thumb", 1, 10, 150, 50, "i50 c50 "},
        {"vertical, across ignored",  1, 150, 20, 10, "i10 c10 "},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        boost::intrusive_ptr<UI_Slider> slider(new UI_Slider(c.direction, false));
        slider->UI_SetLocalRectF(c.direction == 2 ? moxui::ui::RectT<float>{0, 0, 200, 20}
                                                  : moxui::ui::RectT<float>{0, 0, 20, 200});
        slider->SetExtent({0, 100});
        slider->SetValue(30);
        slider->SetPageSize(20);
        log.clear();
        logChanges(*slider, sliderValue);
        EXPECT_TRUE(press(*slider, c.x, c.y));
        EXPECT_EQ(slider->GetValue(), c.expected);
        EXPECT_EQ(log, c.log);
    }
}

TEST_F(Sliders, AScrollBarsArrowsStepByLinesAndItsTrackByPages) {
    struct Case {
        const char* name;
        unsigned style;
        float x, y;
        float expected;
    };
    // A 200 x 20 bar (20 x 200 vertical) from 0 to 100 at 50; line 1, page 10; each arrow is 20
    // long, the track between them 160 with the thumb in its middle.
    // clang-format off
    const Case kCases[] = {
        {"first arrow",          2, 5,   10,  49},
        {"second arrow",         2, 195, 10,  51},
        {"track before",         2, 60,  10,  40},
        {"track after",          2, 140, 10,  60},
        {"thumb",                2, 100, 10,  50},
        {"style 0 is horizontal", 0, 195, 10, 51},
        {"vertical first arrow", 4, 10,  5,   49},
        {"vertical track after", 4, 10,  140, 60},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        boost::intrusive_ptr<UI_ScrollBar> bar(new UI_ScrollBar(c.style));
        bar->UI_SetLocalRectF(c.style == 4 ? moxui::ui::RectT<float>{0, 0, 20, 200}
                                           : moxui::ui::RectT<float>{0, 0, 200, 20});
        bar->SetExtent({0, 100});
        bar->SetValue({50, 50});
        bar->SetPageSize(10);
        press(*bar, c.x, c.y);
        EXPECT_EQ(bar->GetValueRange().first, c.expected);
    }
}

TEST_F(Sliders, AScrollBarRangeKeepsItsLengthAndARebuiltBarSnapsDragsToLines) {
    boost::intrusive_ptr<UI_ScrollBar> bar(new UI_ScrollBar(2));
    bar->SetExtent({0, 100});
    bar->SetValue({20, 30});
    logChanges(*bar, scrollValue);
    EXPECT_TRUE(bar->UI_HandleKeyboardEvent(keyDown(34)));
    EXPECT_EQ(bar->GetValueRange(), std::make_pair(30.0f, 40.0f));
    bar->SetLineSize(5);
    bar->DragTo(43);
    EXPECT_EQ(bar->GetValueRange().first, 43);
    bar->SetSnapLinesOnThumbScroll(true);
    bar->DragTo(43);
    EXPECT_EQ(bar->GetValueRange().first, 45);
    EXPECT_EQ(log, "i30 c30 i43 i45 ");
}

TEST_F(Sliders, TheFocusedControlTakesItsKeysAfterItsKeyboardFunctions) {
    boost::intrusive_ptr<moxui::ui::OS_Window> window(new moxui::ui::OS_Window);
    window->UI_CreateWindow(u"w", nullptr, RECT{0, 0, 100, 100}, 0, 0);
    boost::intrusive_ptr<UI_Slider> slider(new UI_Slider(2, false));
    window->ChildPushBack(slider);
    slider->SetExtent({0, 100});
    slider->SetWantsKeyboardFocus(true);
    slider->UI_GainKeyboardFocus(1);
    bool consume = true;
    int windowCalls = 0;
    slider->UI_AddCustomKeyboardEventFunction(boost::make_shared<moxui::ui::KeyboardEventFunction>(
        [&](moxui::ui::UI_Node*, const KeyboardEvent&, bool& handled) {
            return handled = consume;
        }));
    window->UI_AddCustomKeyboardEventFunction(boost::make_shared<moxui::ui::KeyboardEventFunction>(
        [&](moxui::ui::UI_Node*, const KeyboardEvent&, bool&) { return ++windowCalls > 0; }));

    EXPECT_TRUE(moxui::ui::InputRouter::RouteKeyboardEvent(*window, keyDown(-39)));
    EXPECT_EQ(slider->GetValue(), 0)
        << "a function that consumed the key keeps it from the control";
    consume = false;
    EXPECT_TRUE(moxui::ui::InputRouter::RouteKeyboardEvent(*window, keyDown(-39)));
    EXPECT_EQ(slider->GetValue(), 1);
    EXPECT_EQ(windowCalls, 0) << "the key the control took goes no further up";
    EXPECT_FALSE(moxui::ui::InputRouter::RouteKeyboardEvent(*window, keyDown(65)));
    EXPECT_EQ(windowCalls, 1);
}
