// OstrelTextButtonTest.cpp: the push button adapter in a dialog on the window double: clicks of
// the host button and notify("onClick") reach the script, and a default or cancel button without
// a handler closes the dialog; on the platform, the script's text colours in the host's drawing
// and the host button handed to the dialog.
#include "widgets/OstrelTextButton.h"

#include "ButtonFixture.h"
#include "PlatformButtonFixture.h"
#include "moxui/skins/SkinManager.h"
#include "moxui/ui/UI_Dialog.h"
#include "moxui/ui/UI_NodeManager.h"
#include "support/RuntimeErrorCode.h"

#include <gtest/gtest.h>

#include <string>

namespace Trelis {

namespace {

// A dialog with one button made by the adapter; `button` is a script global.
class TextButton : public ButtonFixture {
protected:
    // The assertions are fatal, so a test body does not run with a null element or widget.
    void SetUp() override {
        ButtonFixture::SetUp();
        run("var button = dialog.add('button', undefined, '&Save');");
        element = elementOf("button");
        ASSERT_TRUE(element);
        widget = dynamic_cast<OstrelTextButton*>(element->getWidget());
        ASSERT_TRUE(widget);
    }
    void TearDown() override {
        // Drops the script's hold on the button before the base fixture is torn down.
        run("button = undefined;");
        ButtonFixture::TearDown();
    }
    // This overload hides the base function of the same name, so the base call has to be
    // qualified.
    void click() { ButtonFixture::click(*widget); }

    ElementBase* element = nullptr;     // held by the dialog
    OstrelTextButton* widget = nullptr; // owned by the button
};

// A button of the real dialog; `button` and `g`, its graphics object, are script globals.
class PaintedTextButton : public PlatformButtonFixture {
protected:
    void SetUp() override {
        PlatformButtonFixture::SetUp();
        run("var button = dialog.add('button', undefined, 'Save'); var g = button.graphics;");
        element = elementOf("button");
        ASSERT_TRUE(element);
    }

    ElementBase* element = nullptr; // held by the dialog
};

// A skin of its own colour ids, which the host then draws the button's text with.
class TextSkin : public moxui::skins::Skin {
public:
    // Two distinct ids let the skin rows cover the enabled and the disabled lookup separately. In
    // both, the text must still come out in the script's colour.
    unsigned GetColorID(bool enabled) const override { return enabled ? 300 : 301; }
};

} // namespace

// Shows that a default button ends the dialog with 1 and a cancel button with 2, and that default
// wins when both are set. Any handler, even one that throws, keeps the dialog open, so the queued
// close(5) supplies the result.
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
        // The rows share one button, so the log and the handler of the row before must go first.
        run("log = []; button.onClick = undefined;");
        if (c.handler)
            run((std::string("button.onClick = function () { ") + c.handler + "; };").c_str());
        // Both flags are written on each row, which also clears what the previous row had set.
        widget->setDefaultButton(c.isDefault);
        widget->setCancelButton(c.isCancel);
        // Queued before show() and run while the dialog is up. Capturing the row by reference
        // works because show() returns and the queue is cleared within the same iteration.
        actions.push_back([&](TestWindowWidget&) {
            if (c.byScript)
                run("button.notify('onClick');");
            else
                click();
        });
        // Ends the dialog if the click did not. For "cancel without handler" the click has already
        // closed it with 2, and that result stands.
        actions.push_back(TestWindowWidget::closeWith(5));
        EXPECT_EQ(run("dialog.show()").getInteger(), c.result);
        EXPECT_EQ(log(), c.log);
        // Without this the next show() would start with the actions of this row.
        actions.clear();
    }
}

TEST_F(TextButton, TheInterfaceMarksDefaultAndCancel) {
    auto* button =
        static_cast<UIWidgetButtonInterface*>(widget->getInterface(UIWidget::kButtonInterface));
    // Compares with the widget's own interface subobject, whose address may differ from that of
    // the widget. The assertion is fatal because the calls below go through this pointer.
    ASSERT_EQ(button, static_cast<UIWidgetButtonInterface*>(widget));
    // The untyped pointer is first taken back to UI_Node, the base type the host controls are
    // handed out as, and then cast down to the button.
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

// The script reads back the text as it was written, marker included, while the adapter reports
// what is shown. A doubled marker stands for one ampersand, so "a&&b" reads "a&b".
TEST_F(TextButton, TheTextIsShownWithoutItsMnemonicMarker) {
    EXPECT_EQ(run("button.text").toString(), QvCore::String("&Save"));
    EXPECT_EQ(widget->getText(), QvCore::String("Save"));
    widget->setText("a&&b");
    EXPECT_EQ(widget->getText(), QvCore::String("a&b"));
}

TEST_F(TextButton, TheMnemonicKeyIsTheShortcutWhileMnemonicsShow) {
    using moxui::ui::KeyboardEvent;
    moxui::ui::OS_NodeManager manager;
    // The filter is not given this manager, yet it follows its state, as the switch to hidden
    // mnemonics further down shows.
    manager.EnableMnemonics();
    run("button.onShortcutKey = function () { log.push('shortcut'); };");
    auto* control = static_cast<moxui::ui::UI_Node*>(widget->getFrameworkControl());
    const auto key = [&](KeyboardEvent::Action action, int code, char16_t character) {
        bool handled = false;
        const KeyboardEvent event(action, code, moxui::ui::KeyboardCode::kPrintable, character, 0,
                                  {});
        // Both ways of reporting a handled key must give the same answer.
        EXPECT_EQ(widget->filterPreKeyboardEvent(control, event, handled), handled);
        return handled;
    };
    // The lower-case character matches the mnemonic of "&Save", so no shift is needed.
    EXPECT_TRUE(key(KeyboardEvent::kActionKeyDown, 'S', u's'));
    EXPECT_FALSE(key(KeyboardEvent::kActionKeyUp, 'S', u's'));
    EXPECT_FALSE(key(KeyboardEvent::kActionKeyDown, 'T', u't'));
    // The same key press that worked above is now refused, because the mnemonics are no longer
    // displayed.
    manager.SetMnemonicsDisplayed(false);
    EXPECT_FALSE(key(KeyboardEvent::kActionKeyDown, 'S', u's'));
    EXPECT_EQ(log(), "shortcut");
}

// When the script sets a colour that applies to the current state, the adapter gets the text drawn
// in it, and the host's own drawing still follows. With no colour set there is just the host's
// drawing, and with an onDraw handler there is neither.
TEST_F(PaintedTextButton, TheHostDrawsTheTextInTheScriptsForegroundColour) {
    struct Case {
        const char* name;
        const char* script;
        bool skin;
        bool hostDrawsText; // the adapter had the host draw the text in the colour below
        bool scriptDraws;
        moxui::ui::ColorRGBA color;
    };
    // clang-format off
    const Case kCases[] = {
        {"no colour set",            "", false, false, false, {}},
        {"enabled colour",           "g.foregroundColor = g.newPen(g.PenType.SOLID_COLOR, [1, 0, 0, 1], 1);", false, true, false, {1, 0, 0, 1}},
        {"disabled colour",          "g.disabledForegroundColor = g.newPen(g.PenType.SOLID_COLOR, [0, 0, 1, 0.5], 1); button.enabled = false;", false, true, false, {0, 0, 1, 0.5}},
        {"a theme pen's colour",     "g.foregroundColor = g.newPen(g.PenType.THEME_COLOR, 'foreground', 1);", false, true, false, {0, 0, 0, 1}},
        {"the skin's enabled id",    "g.foregroundColor = g.newPen(g.PenType.SOLID_COLOR, [0, 1, 0, 1], 1);", true, true, false, {0, 1, 0, 1}},
        {"the skin's disabled id",   "g.disabledForegroundColor = g.newPen(g.PenType.SOLID_COLOR, [1, 1, 0, 1], 1); button.enabled = false;", true, true, false, {1, 1, 0, 1}},
        {"the script draws instead", "g.foregroundColor = g.newPen(g.PenType.SOLID_COLOR, [1, 0, 0, 1], 1); button.onDraw = function () {};", false, false, true, {}},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // The default skin set is shared by the rows, so a skin added for one would colour the
        // next. The last row adds none, which leaves the set empty for later tests.
        moxui::skins::SkinManager::GetDefaultSet().Clear();
        if (c.skin)
            moxui::skins::SkinManager::GetDefaultSet().AddSkin(
                moxui::controls::UI_TextButton::kSkinKey, std::make_unique<TextSkin>());
        // A new button for each row, so pens, the disabled state and onDraw do not carry over.
        run("button = dialog.add('button', undefined, 'Save'); g = button.graphics;");
        run(c.script);
        int texts = 0, hostDraws = 0;
        for (const inkrig::DrawOp& op : paint(*elementOf("button"))) {
            if (op.kind == inkrig::DrawOp::kHostDraw) ++hostDraws;
            // Other kinds of operation are passed over; the text and colour checks hold for string
            // draws alone.
            if (op.kind != inkrig::DrawOp::kDrawString) continue;
            ++texts;
            EXPECT_EQ(op.text, u"Save");
            EXPECT_EQ(op.color, c.color) << op.color.red << " " << op.color.green << " "
                                         << op.color.blue << " " << op.color.alpha;
        }
        EXPECT_EQ(texts, c.hostDrawsText ? 1 : 0);
        // Unless the script drew, the host's own drawing of the control follows.
        EXPECT_EQ(hostDraws, c.scriptDraws ? 0 : 1);
    }
}

// Setting the pen is enough to invalidate the control, with no other change made. The number of
// invalidations is left open; there must be at least one more than before.
TEST_F(PaintedTextButton, AForegroundColourRedrawsTheButton) {
    auto* control = static_cast<moxui::ui::UI_Node*>(element->getWidget()->getFrameworkControl());
    const int before = control->GetInvalidateCount();
    run("g.foregroundColor = g.newPen(g.PenType.SOLID_COLOR, [1, 0, 0, 1], 1);");
    EXPECT_GT(control->GetInvalidateCount(), before);
}

TEST_F(PaintedTextButton, TheDialogHoldsTheHostButtonsOfItsDefaultAndCancelButtons) {
    // Both elements are assigned from script, and the host dialog must then hold the very controls
    // of these two buttons.
    run("var other = dialog.add('button', undefined, 'Cancel');"
        "dialog.defaultElement = button; dialog.cancelElement = other;");
    ElementBase* dialog = elementOf("dialog");
    ElementBase* other = elementOf("other");
    ASSERT_TRUE(dialog && other);
    // The checked cast gives null if the dialog's control is not a UI_Dialog, and the assertion
    // then stops the test.
    auto* host = dynamic_cast<moxui::ui::UI_Dialog*>(
        static_cast<moxui::ui::UI_Node*>(dialog->getWidget()->getFrameworkControl()));
    ASSERT_TRUE(host);
    moxui::ui::UI_DialogViewContainer* view = host->GetDialogViewContainer();
    EXPECT_EQ(view->GetOkButton(), element->getWidget()->getFrameworkControl());
    EXPECT_EQ(view->GetCancelButton(), other->getWidget()->getFrameworkControl());
}

TEST_F(TextButton, AWidgetForAHostButtonIsRefused) {
    int host = 0;
    // The error code comes from an exception thrown by the factory, so the delete has nothing to
    // free unless a widget is made.
    EXPECT_EQ(codeOf([&] { delete OstrelTextButton::newWidget(*element, &host); }), -33);
}

} // namespace Trelis
