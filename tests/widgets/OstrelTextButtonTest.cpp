// OstrelTextButtonTest.cpp: the push button adapter in a dialog on the window double: clicks of
// the host button and notify("onClick") reach the script, and a default or cancel button without
// a handler closes the dialog.
#include "widgets/OstrelTextButton.h"

#include "ButtonFixture.h"
#include "moxui/ui/UI_NodeManager.h"
#include "support/RuntimeErrorCode.h"

#include <gtest/gtest.h>

#include <string>

namespace Trelis {

namespace {

// A dialog with one button made by the adapter; `button` is a script global.
class TextButton : public ButtonFixture {
protected:
    void SetUp() override {
        ButtonFixture::SetUp();
        run("var button = dialog.add('button', undefined, '&Save');");
        element = elementOf("button");
        ASSERT_TRUE(element);
        widget = dynamic_cast<OstrelTextButton*>(element->getWidget());
        ASSERT_TRUE(widget);
    }
    void TearDown() override {
        run("button = undefined;");
        ButtonFixture::TearDown();
    }
    void click() { ButtonFixture::click(*widget); }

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

TEST_F(TextButton, TheMnemonicKeyIsTheShortcutWhileMnemonicsShow) {
    using moxui::ui::KeyboardEvent;
    moxui::ui::OS_NodeManager manager;
    manager.EnableMnemonics();
    run("button.onShortcutKey = function () { log.push('shortcut'); };");
    auto* control = static_cast<moxui::ui::UI_Node*>(widget->getFrameworkControl());
    const auto key = [&](KeyboardEvent::Action action, int code, char16_t character) {
        bool handled = false;
        const KeyboardEvent event(action, code, moxui::ui::KeyboardCode::kPrintable, character, 0,
                                  {});
        EXPECT_EQ(widget->filterPreKeyboardEvent(control, event, handled), handled);
        return handled;
    };
    EXPECT_TRUE(key(KeyboardEvent::kActionKeyDown, 'S', u's'));
    EXPECT_FALSE(key(KeyboardEvent::kActionKeyUp, 'S', u's'));
    EXPECT_FALSE(key(KeyboardEvent::kActionKeyDown, 'T', u't'));
    manager.SetMnemonicsDisplayed(false);
    EXPECT_FALSE(key(KeyboardEvent::kActionKeyDown, 'S', u's'));
    EXPECT_EQ(log(), "shortcut");
}

TEST_F(TextButton, AWidgetForAHostButtonIsRefused) {
    int host = 0;
    EXPECT_EQ(codeOf([&] { delete OstrelTextButton::newWidget(*element, &host); }), -33);
}

} // namespace Trelis
