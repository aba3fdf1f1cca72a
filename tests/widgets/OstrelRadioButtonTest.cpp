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

TEST_F(RadioButton, TheWidgetAnswersItsHostButton) {
    auto& widget = dynamic_cast<OstrelRadioButton&>(widgetOf(0));
    EXPECT_EQ(static_cast<void*>(widget.getHostRadioButton().get()), widget.getFrameworkControl());
    EXPECT_EQ(widget.getText(), QvCore::String("R0"));
    int host = 0;
    EXPECT_EQ(codeOf([&] { delete OstrelRadioButton::newWidget(widget.getElement(), &host); }),
              -33);
}

} // namespace Trelis
