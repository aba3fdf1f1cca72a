// OstrelRadioButtonTest.cpp: the radio button adapter: a click turns an off button on through
// its element, which turns the others of the group off, and always notifies "onClick".
#include "widgets/OstrelRadioButton.h"

#include "ButtonFixture.h"
#include "support/RuntimeErrorCode.h"

#include <gtest/gtest.h>

#include <string>

namespace Trelis {

namespace {

class RadioButton : public ButtonFixture {
protected:
    void SetUp() override {
        ButtonFixture::SetUp();
        run("var radios = [];"
            "for (var i = 0; i < 3; ++i) {"
            "  var r = dialog.add('radiobutton', undefined, 'R' + i); r.index = i;"
            "  r.onClick = function () { log.push(this.index + ':' + values()); };"
            "  radios.push(r);"
            "}"
            "function values() { return radios.map(function (r) { return r.value ? 1 : 0; })"
            "  .join(''); }");
    }
    void TearDown() override {
        run("radios = r = undefined;");
        ButtonFixture::TearDown();
    }
    UIWidget& widgetOf(int index) {
        const std::string expression = "radios[" + std::to_string(index) + "]";
        return *elementOf(expression.c_str())->getWidget();
    }
};

} // namespace

TEST_F(RadioButton, AClickTurnsTheButtonOnAndTheOthersOff) {
    click(widgetOf(1));
    EXPECT_EQ(log(), "1:010");
    click(widgetOf(1));
    run("radios[2].notify('onClick');");
    EXPECT_EQ(log(), "1:010 1:010 2:001") << "a button that is on is only notified";
    EXPECT_TRUE(widgetOf(2).getState());
    EXPECT_FALSE(widgetOf(1).getState());
}

TEST_F(RadioButton, ArrowKeysMoveTheSelectionWithinTheGroup) {
    using moxui::ui::KeyboardEvent;
    const auto arrow = [&](int index, short key, KeyboardEvent::Action action) {
        UIWidget& widget = widgetOf(index);
        auto* control = static_cast<moxui::ui::UI_Node*>(widget.getFrameworkControl());
        bool handled = false;
        const KeyboardEvent event(action, key, moxui::ui::KeyboardCode::kArrow, 0, 0, {});
        return dynamic_cast<OstrelRadioButton&>(widget).handleKeyboardEvent(control, event,
                                                                            handled);
    };
    const auto hostOf = [&](int index) {
        return dynamic_cast<OstrelRadioButton&>(widgetOf(index)).getHostRadioButton();
    };
    hostOf(1)->UI_GainKeyboardFocus(0);
    EXPECT_FALSE(arrow(1, -40, KeyboardEvent::kActionKeyDown)) << "only the release moves";
    EXPECT_TRUE(arrow(1, -38, KeyboardEvent::kActionKeyUp));
    EXPECT_EQ(log(), "0:100");
    EXPECT_TRUE(hostOf(0)->UI_HasKeyboardFocus(false));
    hostOf(1)->UI_LoseKeyboardFocus(); // each control is its own root here
    EXPECT_TRUE(arrow(0, -37, KeyboardEvent::kActionKeyUp));
    EXPECT_EQ(log(), "0:100 0:100") << "at the end the focused button is notified again";
    run("radios[1].enabled = false;");
    EXPECT_TRUE(arrow(0, -39, KeyboardEvent::kActionKeyUp));
    EXPECT_EQ(log(), "0:100 0:100 2:001") << "a disabled button is skipped";
    run("radios[0].enabled = false;");
    EXPECT_FALSE(arrow(0, -40, KeyboardEvent::kActionKeyUp)) << "a disabled button passes keys on";
}

TEST_F(RadioButton, TheWidgetAnswersItsHostButton) {
    auto& widget = dynamic_cast<OstrelRadioButton&>(widgetOf(0));
    EXPECT_EQ(static_cast<void*>(widget.getHostRadioButton().get()), widget.getFrameworkControl());
    EXPECT_EQ(widget.getText(), QvCore::String("R0"));
    int host = 0;
    EXPECT_EQ(codeOf([&] { delete OstrelRadioButton::newWidget(widget.getElement(), &host); }),
              -33);
}

} // namespace Trelis
