// OstrelTextButtonTest.cpp: the push button adapter in a dialog on the window double: clicks of
// the host button and notify("onClick") reach the script, and a default or cancel button without
// a handler closes the dialog.
#include "widgets/OstrelTextButton.h"

#include "elements/ButtonElement.h"
#include "elements/WindowElement.h"
#include "moxui/ui/InputRouter.h"
#include "qvscript/Engine.h"
#include "support/RuntimeErrorCode.h"
#include "support/TestWindowWidget.h"
#include "support/ToolkitFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Trelis {

namespace {

using moxui::ui::MouseEvent;
using moxui::ui::PointerEvent;

// A dialog with one button made by the adapter; `dialog` and `button` are script globals.
class TextButton : public ToolkitFixture {
protected:
    void SetUp() override {
        ToolkitFixture::SetUp();
        TestWindowWidget::setModalActions(&actions);
        auto* windows = new WindowElement(TestWindowWidget::newWidget);
        windows->release(); // the class registry holds the prototype
        auto* buttons = new ButtonElement(OstrelTextButton::newWidget);
        buttons->release();
        engine = std::make_unique<QvScript::Engine>("buttons");
        run("var log = []; var dialog = new Window('dialog');"
            "var button = dialog.add('button', undefined, '&Save');");
        QvCore::Variant value;
        engine->evaluate("button", QvCore::Variant(), value, nullptr);
        element = dynamic_cast<ElementBase*>(value.getLiveObject());
        ASSERT_TRUE(element);
        widget = dynamic_cast<OstrelTextButton*>(element->getWidget());
        ASSERT_TRUE(widget);
    }
    void TearDown() override {
        run("dialog = button = undefined;");
        engine.reset();
        TestWindowWidget::setModalActions(nullptr);
        ToolkitFixture::TearDown();
    }

    QvCore::Variant run(const char* text) {
        QvCore::Variant result;
        QvCore::Error error;
        EXPECT_EQ(engine->evaluate(text, QvCore::Variant(), result, &error), 0)
            << text << "\n"
            << engine->getLastFailure().message.toUTF8();
        return result;
    }
    std::string log() { return run("log.join(' ')").toString().toUTF8(); }

    // The user's press and release on the host button.
    void click() {
        auto* control = static_cast<moxui::ui::UI_Node*>(widget->getFrameworkControl());
        for (int action : {int(PointerEvent::kActionDown), int(PointerEvent::kActionUp)})
            moxui::ui::InputRouter::RouteMouseEvent(
                *control, MouseEvent(action, {1, 1}, MouseEvent::kButtonPrimary, 1));
    }

    TestWindowWidget::ActionQueue actions;
    std::unique_ptr<QvScript::Engine> engine;
    ElementBase* element = nullptr;     // held by the dialog
    OstrelTextButton* widget = nullptr; // owned by the button
};

} // namespace

TEST_F(TextButton, ADefaultOrCancelButtonClosesItsDialogOnlyWithoutHandler) {
    struct Case {
        const char* name;
        const char* handler; // the script's onClick, or null for none
        bool isDefault;
        bool isCancel;
        bool byScript; // notify("onClick") instead of the user's click
        int result;    // 5: the click left the dialog open and close(5) ended it
        const char* log;
    };
    // clang-format off
    const Case kCases[] = {
        {"default without handler",    nullptr, true,  false, false, 1, ""},
        {"cancel without handler",     nullptr, false, true,  false, 2, ""},
        {"both closes as default",     nullptr, true,  true,  false, 1, ""},
        {"neither only notifies",      nullptr, false, false, false, 5, ""},
        {"notify by script",           nullptr, false, true,  true,  2, ""},
        {"a handler keeps it open",    "log.push('click')", true, false, false, 5, "click"},
        {"a failing handler too",      "log.push('fail'); throw new Error('no')", true, false,
                                       false, 5, "fail"},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        run("log = []; button.onClick = undefined;");
        if (c.handler)
            run((std::string("button.onClick = function () { ") + c.handler + "; };").c_str());
        widget->setDefaultButton(c.isDefault);
        widget->setCancelButton(c.isCancel);
        actions.push_back([&](TestWindowWidget&) {
            if (c.byScript)
                run("button.notify('onClick');");
            else
                click();
        });
        actions.push_back(TestWindowWidget::closeWith(5));
        EXPECT_EQ(run("dialog.show()").getInteger(), c.result);
        EXPECT_EQ(log(), c.log);
        actions.clear();
    }
}

TEST_F(TextButton, TheInterfaceMarksDefaultAndCancel) {
    auto* button =
        static_cast<UIWidgetButtonInterface*>(widget->getInterface(UIWidget::kButtonInterface));
    ASSERT_EQ(button, static_cast<UIWidgetButtonInterface*>(widget));
    auto* control = static_cast<moxui::controls::UI_TextButton*>(
        static_cast<moxui::ui::UI_Node*>(widget->getFrameworkControl()));
    button->setDefaultButton(true);
    EXPECT_TRUE(button->isDefaultButton());
    EXPECT_TRUE(control->GetDefaultAppearance());
    button->setDefaultButton(false);
    EXPECT_FALSE(control->GetDefaultAppearance());
    button->setCancelButton(true);
    EXPECT_TRUE(button->isCancelButton());
}

TEST_F(TextButton, TheTextIsShownWithoutItsMnemonicMarker) {
    EXPECT_EQ(run("button.text").toString(), QvCore::String("&Save"));
    EXPECT_EQ(widget->getText(), QvCore::String("Save"));
    widget->setText("a&&b");
    EXPECT_EQ(widget->getText(), QvCore::String("a&b"));
}

TEST_F(TextButton, AWidgetForAHostButtonIsRefused) {
    int host = 0;
    EXPECT_EQ(codeOf([&] { delete OstrelTextButton::newWidget(*element, &host); }), -33);
}

} // namespace Trelis
