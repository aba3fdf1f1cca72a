// OstrelCheckboxTest.cpp: the check box adapter: clicks and notify("onClick") toggle the host box,
// and "onClick" runs with the element's value already showing the new state; foreground colours
// reach the host box's text colours.
#include "widgets/OstrelCheckbox.h"

#include "ButtonFixture.h"
#include "moxui/skins/SkinManager.h"
#include "support/RuntimeErrorCode.h"

#include <gtest/gtest.h>

namespace Trelis {

namespace {

// Each test starts with one unchecked box as the script global `box`. Its onClick handler logs
// `box.value` as read inside the handler, so the log shows whether the state had already changed
// when onClick ran.
class Checkbox : public ButtonFixture {
protected:
    void SetUp() override {
        ButtonFixture::SetUp();
        run("var box = dialog.add('checkbox', undefined, 'C&heck');"
            "box.onClick = function () { log.push(String(box.value)); };");
        element = elementOf("box");
        // ASSERT_TRUE ends SetUp here on a null element, which the next line would dereference.
        ASSERT_TRUE(element);
        widget = dynamic_cast<OstrelCheckbox*>(element->getWidget());
        ASSERT_TRUE(widget);
    }
    void TearDown() override {
        // The script global lets go of the element before the base fixture tears down.
        run("box = undefined;");
        ButtonFixture::TearDown();
    }
    moxui::controls::UI_Checkbox& control() {
        // static_cast checks nothing at run time, so this holds only while the widget's framework
        // control is a UI_Checkbox.
        return *static_cast<moxui::controls::UI_Checkbox*>(
            static_cast<moxui::ui::UI_Node*>(widget->getFrameworkControl()));
    }

    ElementBase* element = nullptr;   // held by the dialog
    OstrelCheckbox* widget = nullptr; // owned by the check box
};

} // namespace

TEST_F(Checkbox, ClicksAndNotifyToggleTheValueBeforeOnClick) {
    EXPECT_FALSE(run("box.value").toBoolean());
    click(*widget);
    EXPECT_EQ(log(), "true");
    EXPECT_EQ(control().GetValue(), 1);
    click(*widget);
    // The box is off again after two clicks, so notify turns it on and logs the third entry,
    // "true".
    run("box.notify('onClick');");
    EXPECT_EQ(log(), "true false true");
    EXPECT_TRUE(run("box.value").toBoolean());
}

TEST_F(Checkbox, OnlyTheHostValueOneReadsAsOn) {
    const int kValues[] = {0, 1, 2, -1};
    for (int value : kValues) {
        SCOPED_TRACE(value);
        // The value is set on the host control directly, past the script and the adapter. Only 1
        // may read as on: 2 and -1 are nonzero but must give false.
        control().SetValue(value);
        EXPECT_EQ(widget->getState(), value == 1);
    }
    // The loop leaves the host at -1, which reads as off, so assigning true is a real change and
    // must store exactly 1.
    run("box.value = true;");
    EXPECT_EQ(control().GetValue(), 1);
}

TEST_F(Checkbox, TheTextIsShownWithoutItsMnemonicMarkerAndDisabledBoxesIgnoreClicks) {
    EXPECT_EQ(widget->getText(), QvCore::String("Check"));
    run("box.enabled = false;");
    click(*widget);
    // An empty log shows that onClick did not run at all, not merely that the value stayed the
    // same.
    EXPECT_EQ(log(), "");
    EXPECT_FALSE(run("box.value").toBoolean());
}

TEST_F(Checkbox, ForegroundColoursBecomeTheHostsTextColoursByState) {
    struct Case {
        const char* name;
        const char* script;
        unsigned id; // the host's default text colour id for the state
        moxui::ui::ColorRGBA color;
    };
    const unsigned text = moxui::skins::GetDefaultTextColorID();
    const unsigned disabledText = moxui::skins::GetDefaultTextDisabledColorID();
    // clang-format off
    const Case kCases[] = {
        {"enabled",            "box.graphics.foregroundColor = box.graphics.newPen(0, [0, 1, 0, 1], 1);", text, {0, 1, 0, 1}},
        {"disabled",           "box.graphics.disabledForegroundColor = box.graphics.newPen(0, [0.5, 0, 0, 1], 1);", disabledText, {0.5, 0, 0, 1}},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // Read before the script runs. In the second row the other colour is the green set by the
        // first row, not a default, so setting the disabled colour must leave that green alone.
        const moxui::ui::ColorRGBA otherBefore =
            control().GetThemeClient().GetColor(c.id == text ? disabledText : text);
        run(c.script);
        const moxui::ui::ColorRGBA color = control().GetThemeClient().GetColor(c.id);
        EXPECT_EQ(color, c.color) << color.red << " " << color.green << " " << color.blue << " "
                                  << color.alpha;
        // The other state's colour stays as it was.
        EXPECT_EQ(control().GetThemeClient().GetColor(c.id == text ? disabledText : text),
                  otherBefore);
    }
}

TEST_F(Checkbox, AWidgetForAHostBoxIsRefused) {
    int host = 0;
    // A non-null host pointer is refused with error -33. The delete matters only if the call
    // returns a widget after all: it is then freed and the test fails on the code alone.
    EXPECT_EQ(codeOf([&] { delete OstrelCheckbox::newWidget(*element, &host); }), -33);
}

} // namespace Trelis
