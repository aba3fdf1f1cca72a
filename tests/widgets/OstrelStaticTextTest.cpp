// OstrelStaticTextTest.cpp: the static text adapter in a dialog on the window double: creation
// options, justification, the text and its mnemonic, and the mnemonic key.
#include "widgets/OstrelStaticText.h"

#include "ButtonFixture.h"
#include "elements/StaticTextElement.h"
#include "moxui/ui/UI_NodeManager.h"
#include "support/RuntimeErrorCode.h"

#include <gtest/gtest.h>

#include <string>

namespace Trelis {

namespace {

// Drives the static text adapter through script, then checks the host control, the shown text and
// the focus. Each call of make adds a new static text and a button after it to the same dialog,
// points the script globals at them and refreshes the element pointer, so state set on an earlier
// widget does not reach the next row. Key tests hand events straight to the pre-keyboard filter
// while a local node manager has mnemonics enabled. Refusal is checked as an error code.
class StaticText : public ButtonFixture {
protected:
    void SetUp() override {
        ButtonFixture::SetUp();
        (new StaticTextElement(OstrelStaticText::newWidget))->release();
    }
    void TearDown() override {
        // The script globals let go of the elements before the base fixture takes the rest down.
        run("text = undefined; next = undefined;");
        ButtonFixture::TearDown();
    }
    // A static text made by the adapter with the given creation properties; `text` is a script
    // global, followed by a button `next`.
    OstrelStaticText& make(const std::string& properties, const char* text = "&Name:") {
        // The text goes between single quotes in the script, so it must not hold a quote itself.
        // The properties are pasted as a script object literal.
        run(("var text = dialog.add('statictext', undefined, '" + std::string(text) + "', " +
             properties + "); var next = dialog.add('button', undefined, 'Next');")
                .c_str());
        element = elementOf("text");
        auto* widget = element ? dynamic_cast<OstrelStaticText*>(element->getWidget()) : nullptr;
        EXPECT_TRUE(widget);
        return *widget;
    }
    // The control comes back as an untyped pointer, so this cast is unchecked and holds just for a
    // widget whose control is a UI_StaticText.
    static moxui::controls::UI_StaticText& control(OstrelStaticText& widget) {
        return *static_cast<moxui::controls::UI_StaticText*>(widget.getFrameworkControl());
    }

    ElementBase* element = nullptr; // held by the dialog
};

} // namespace

// The truncate option must be one of the exact lower-case strings: 'end' gives 2 and 'middle'
// gives 3, while 'Middle' and the number 3 fall back to 1. Being multiline does not cancel the
// truncation.
TEST_F(StaticText, CreationOptionsSetTheHostText) {
    struct Case {
        const char* properties;
        int truncation;
        bool multiline;
    };
    // clang-format off
    const Case kCases[] = {
        {"{}",                               1, false},
        {"{truncate: 'end'}",                2, false},
        {"{truncate: 'middle'}",             3, false},
        {"{truncate: 'Middle'}",             1, false},
        {"{truncate: 3}",                    1, false},
        {"{multiline: true, truncate: 'end'}", 2, true},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.properties);
        OstrelStaticText& widget = make(c.properties);
        EXPECT_EQ(control(widget).GetTextTruncation(), c.truncation);
        EXPECT_EQ(control(widget).GetIsMultiline(), c.multiline);
        EXPECT_FALSE(control(widget).UI_WantsKeyboardFocus());
    }
}

// Justify names are case-sensitive too, so "Right" leaves alignment 0. A multiline text stays at 0
// whatever is asked for.
TEST_F(StaticText, OnlyASingleLineTextIsAligned) {
    struct Case {
        const char* properties;
        const char* justify;
        int alignment;
    };
    // clang-format off
    const Case kCases[] = {
        {"{}",                "center", 1},
        {"{}",                "right",  2},
        {"{}",                "Right",  0},
        {"{}",                "left",   0},
        {"{multiline: true}", "center", 0},
        {"{multiline: true}", "right",  0},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.properties) + " " + c.justify);
        OstrelStaticText& widget = make(c.properties);
        widget.setTextJustify(c.justify);
        EXPECT_EQ(control(widget).GetAlignment(), c.alignment);
    }
}

// A marker sets the mnemonic to the upper-case letter after it, so "na&me" shows "name" and
// answers to M. A doubled marker shows one ampersand, a trailing one is dropped, and neither sets
// a mnemonic.
TEST_F(StaticText, TheTextIsShownWithoutItsMarkerAndSetsTheMnemonic) {
    struct Case {
        const char* text;
        const char* shown;
        char16_t mnemonic; // after a text with mnemonic Q
    };
    // clang-format off
    const Case kCases[] = {
        {"&Name:", "Name:", u'N'},
        {"na&me",  "name",  u'M'},
        {"ab&c",   "abc",   u'C'},
        {"abc&",   "abc",   u'Q'},
        {"a&&b",   "a&b",   u'Q'},
        {"plain",  "plain", u'Q'},
        {"&1st",   "1st",   u'1'},
    };
    // clang-format on
    OstrelStaticText& widget = make("{}");
    moxui::ui::OS_NodeManager manager;
    manager.EnableMnemonics();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        // Gives every row the same mnemonic, Q, to start from. Rows without a usable marker then
        // show that setText keeps the old mnemonic instead of clearing it.
        widget.setText("&Quit");
        widget.setText(c.text);
        EXPECT_EQ(widget.getText(), QvCore::String(c.shown));
        bool handled = false;
        const moxui::ui::KeyboardEvent event(moxui::ui::KeyboardEvent::kActionKeyDown, c.mnemonic,
                                             moxui::ui::KeyboardCode::kPrintable, c.mnemonic, 0,
                                             {});
        // With a handler the filter answers true for the matching key; without one the key would
        // move the focus instead.
        run("text.onShortcutKey = function () {};");
        EXPECT_TRUE(widget.filterPreKeyboardEvent(&control(widget), event, handled));
    }
}

TEST_F(StaticText, TheMnemonicKeyRunsTheHandlerOrMovesTheFocusOn) {
    using moxui::ui::KeyboardEvent;
    OstrelStaticText& widget = make("{}");
    moxui::ui::OS_NodeManager manager;
    manager.EnableMnemonics();
    auto* next =
        static_cast<moxui::ui::UI_Node*>(elementOf("next")->getWidget()->getFrameworkControl());
    const auto key = [&](KeyboardEvent::Action action, int code, char16_t character) {
        bool handled = false;
        const KeyboardEvent event(action, code, moxui::ui::KeyboardCode::kPrintable, character, 0,
                                  {});
        // The return value and the flag must agree, so callers may rely on either.
        EXPECT_EQ(widget.filterPreKeyboardEvent(&control(widget), event, handled), handled);
        return handled;
    };
    run("text.onShortcutKey = function () { log.push('shortcut'); };");
    EXPECT_TRUE(key(KeyboardEvent::kActionKeyDown, 'N', u'n'));
    EXPECT_FALSE(key(KeyboardEvent::kActionKeyUp, 'N', u'n'));
    EXPECT_FALSE(key(KeyboardEvent::kActionKeyDown, 'M', u'm'));
    // One entry for three keys: the key up and the other letter did not reach the handler.
    EXPECT_EQ(log(), "shortcut");
    EXPECT_FALSE(next->UI_HasKeyboardFocus(false));
    run("text.onShortcutKey = undefined;");
    key(KeyboardEvent::kActionKeyDown, 'N', u'n');
    // Without a handler the focus goes to the button added after the text, as the static text
    // takes no keyboard focus itself.
    EXPECT_TRUE(next->UI_HasKeyboardFocus(false));
    EXPECT_FALSE(control(widget).UI_HasKeyboardFocus(false));
}

TEST_F(StaticText, AWidgetForAHostTextIsRefused) {
    make("{}");
    int host = 0;
    // The factory throws for a non-null host pointer. The delete is there to free the widget
    // should one be returned after all.
    EXPECT_EQ(codeOf([&] { delete OstrelStaticText::newWidget(*element, &host); }), -33);
}

} // namespace Trelis
