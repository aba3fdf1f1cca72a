// OstrelEditTextTest.cpp: the edit text adapter in a dialog on the window double: the host style
// from the options, alignment, colour ids, the key filter and the character a prevented key
// takes with it, and where "onEnterKey" comes from.
#include "widgets/OstrelEditText.h"

#include "ButtonFixture.h"
#include "elements/EditTextElement.h"
#include "moxui/controls/OS_EditTextItem_WIN.h"
#include "moxui/skins/SkinManager.h"
#include "support/RuntimeErrorCode.h"
#include "win32/WindowTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Trelis {

namespace {

using moxui::controls::UI_TextEdit;
using moxui::ui::KeyboardCode;
using moxui::ui::KeyboardEvent;

// SetUp makes no edit text, because the host style depends on the creation options. Each test
// calls make() with the options it needs.
class EditText : public ButtonFixture {
protected:
    void SetUp() override {
        ButtonFixture::SetUp();
        (new EditTextElement(OstrelEditText::newWidget))->release();
    }
    void TearDown() override {
        run("field = undefined;");
        ButtonFixture::TearDown();
    }
    // An edit text made by the adapter with the given creation properties; `field` is a script
    // global.
    OstrelEditText& make(const std::string& properties, const char* text = "") {
        // `properties` is pasted in as script source and `text` between single quotes, so a quote
        // in the text would end the literal. Each call rebinds both `field` and `element`; an
        // earlier edit is then reachable only through the reference make() returned for it.
        run(("var field = dialog.add('edittext', undefined, '" + std::string(text) + "', " +
             properties + ");")
                .c_str());
        element = elementOf("field");
        auto* widget = element ? dynamic_cast<OstrelEditText*>(element->getWidget()) : nullptr;
        // ASSERT_TRUE needs a function that returns void, so this one can only use EXPECT_TRUE.
        EXPECT_TRUE(widget);
        return *widget;
    }
    static UI_TextEdit& control(OstrelEditText& widget) {
        return *static_cast<UI_TextEdit*>(widget.getFrameworkControl());
    }

    ElementBase* element = nullptr; // held by the dialog
};

// The action, the window message and the key code are set independently, so a test can pair a
// key-down action with WM_CHAR, or a key-up action with WM_KEYDOWN, to find out which of them the
// adapter goes by.
KeyboardEvent keyEvent(int action, UINT message, int code = KeyboardCode::kPrintable) {
    return KeyboardEvent(action, 'A', code, u'a', 0, moxui::ui::OS_Event(message, 'A'));
}

} // namespace

TEST_F(EditText, TheOptionsGiveTheHostStyleBorderAndFocusRing) {
    struct Case {
        const char* properties;
        // The bits add up: 0x02 for a single line or 0x01 for multiline, 0x40 for readonly, 0x20
        // for noecho. Scrolling adds 0x04 and wantReturn 0x1000, both only with multiline. For
        // example, readonly and noecho on a single line give 0x02 + 0x40 + 0x20 = 0x62. Multiline
        // with noecho and scrolling has neither line bit: 0x20 + 0x04 = 0x24.
        std::uint32_t style;
        bool border;
        bool noFocusRing;
    };
    // The element's options are the one answer: an absent "scrolling" is no scrolling, and a
    // value the element takes as true is true for the host edit too.
    // clang-format off
    const Case kCases[] = {
        {"{}",                                                 0x02, true,  false},
        {"{readonly: true}",                                   0x42, true,  true},
        {"{noecho: true}",                                     0x22, true,  false},
        {"{readonly: true, noecho: true}",                     0x62, true,  true},
        {"{multiline: true, scrolling: true}",                 0x05, true,  false},
        {"{multiline: true}",                                  0x01, true,  false},
        {"{multiline: true, scrolling: false}",                0x01, true,  false},
        {"{multiline: true, scrolling: true, noecho: true}",   0x24, true,  false},
        {"{multiline: true, wantReturn: true}",                0x1001, true, false},
        {"{wantReturn: true}",                                 0x02, true,  false},
        {"{scrolling: true}",                                  0x02, true,  false},
        {"{borderless: true}",                                 0x02, false, false},
        {"{multiline: 1, readonly: 'yes', borderless: 0}",     0x41, true,  true},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.properties);
        UI_TextEdit& edit = control(make(c.properties));
        EXPECT_EQ(edit.GetStyle(), c.style);
        EXPECT_EQ(edit.GetDisplayBorder(), c.border);
        // The focus ring is suppressed in the readonly rows and in no others.
        EXPECT_EQ(edit.GetSuppressFocusDrawing(), c.noFocusRing);
        // Even a read-only edit still wants the keyboard focus.
        EXPECT_TRUE(edit.UI_WantsKeyboardFocus());
    }
}

TEST_F(EditText, OnlyCenterAndRightExactlySoAlignTheEdit) {
    struct Case {
        QvCore::Variant justify;
        moxui::controls::EditTextAlignment alignment;
    };
    // The comparison is case-sensitive: "Right" falls back to left, as does an undefined value.
    const Case kCases[] = {
        {QvCore::Variant(QvCore::String("center")), moxui::controls::kEditTextAlignCenter},
        {QvCore::Variant(QvCore::String("right")), moxui::controls::kEditTextAlignRight},
        {QvCore::Variant(QvCore::String("Right")), moxui::controls::kEditTextAlignLeft},
        {QvCore::Variant(QvCore::String("left")), moxui::controls::kEditTextAlignLeft},
        {QvCore::Variant(), moxui::controls::kEditTextAlignLeft},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.justify.toString().toUTF8());
        EXPECT_EQ(OstrelEditText::hostAlignment(c.justify), c.alignment);
    }
}

TEST_F(EditText, ColoursGoToTheSkinsIdsOrTheEditsOwn) {
    // The four ids differ, so a mix-up of background with text, or of enabled with disabled, ends
    // at an id the row does not look up.
    struct EditSkin : moxui::skins::Skin {
        unsigned GetBackgroundColorID(bool enabled) const override { return enabled ? 501 : 502; }
        unsigned GetTextColorID(bool enabled) const override { return enabled ? 503 : 504; }
    };
    struct Case {
        bool skin;
        bool background;
        bool enabled;
        unsigned colorId;
    };
    // clang-format off
    const Case kCases[] = {
        {false, true,  true,  0x116}, {false, true,  false, 0x117},
        {false, false, true,  0x118}, {false, false, false, 0x119},
        {true,  true,  true,  501},   {true,  true,  false, 502},
        {true,  false, true,  503},   {true,  false, false, 504},
    };
    // clang-format on
    OstrelEditText& widget = make("{}");
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.colorId);
        // The default skin set is shared, so each row starts by emptying it. Otherwise a skin from
        // an earlier row could answer in a row that expects none.
        moxui::skins::SkinManager::GetDefaultSet().Clear();
        if (c.skin)
            moxui::skins::SkinManager::GetDefaultSet().AddSkin("class Trelis::OstrelEditText",
                                                               std::make_unique<EditSkin>());
        const IFrameWidget::Color color{0.25, 0.5, 0.75, 1};
        if (c.background)
            widget.applyBackgroundColor(color, c.enabled);
        else
            widget.applyForegroundColor(color, c.enabled);
        // All rows use the same widget, but no two share a colour id, so a colour left by an
        // earlier row cannot satisfy a later one. A missing override fails the assertion below
        // before it is dereferenced.
        const moxui::ui::ColorRGBA* applied = control(widget).GetColorOverride(c.colorId);
        ASSERT_TRUE(applied);
        EXPECT_FLOAT_EQ(applied->green, 0.5f);
        EXPECT_FLOAT_EQ(applied->blue, 0.75f);
    }
    // Empties the shared set again, so that the last row's skin does not reach later tests.
    moxui::skins::SkinManager::GetDefaultSet().Clear();
}

TEST_F(EditText, APreventedKeyDownTakesItsWaitingCharacterAKeyUpNever) {
    struct Case {
        const char* name;
        int action;
        UINT message;
        bool prevent;
        int charactersLeft;
    };
    // clang-format off
    const Case kCases[] = {
        {"key down prevented",        KeyboardEvent::kActionKeyDown, WM_KEYDOWN,    true,  0},
        {"system key down prevented", KeyboardEvent::kActionKeyDown, WM_SYSKEYDOWN, true,  0},
        {"key down let through",      KeyboardEvent::kActionKeyDown, WM_KEYDOWN,    false, 1},
        {"key up prevented",          KeyboardEvent::kActionKeyUp,   WM_KEYUP,      true,  1},
        {"system key up prevented",   KeyboardEvent::kActionKeyUp,   WM_SYSKEYUP,   true,  1},
    };
    // clang-format on
    OstrelEditText& widget = make("{}");
    // One listener serves both event types. The script global `prevent` decides in each row
    // whether it calls preventDefault, and the log shows that it ran even where the key is let
    // through.
    run("var prevent = false; var seen = function (e) { log.push(e.type);"
        " if (prevent) e.preventDefault(); };"
        "field.addEventListener('keydown', seen); field.addEventListener('keyup', seen);");
    moxui::controls::OS_EditTextItem_WIN* item = control(widget).GetEditItem();
    const HWND queue = item->GetPlatformWindow(true);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        run(c.prevent ? "prevent = true; log = [];" : "prevent = false; log = [];");
        // Stands for the character message that Windows queues behind a key down. The filter must
        // remove it when the key is prevented, or the letter would still be typed.
        win32sim::PostWindowMessage(queue, WM_CHAR, 'a', 0);
        // Starts as the opposite of the expected result, so the check fails if the filter never
        // writes it.
        bool handled = !c.prevent;
        EXPECT_EQ(widget.filterPreKeyboardEvent(item, keyEvent(c.action, c.message), handled),
                  c.prevent);
        EXPECT_EQ(handled, c.prevent);
        EXPECT_EQ(log(), c.action == KeyboardEvent::kActionKeyDown ? "keydown" : "keyup");
        EXPECT_EQ(win32sim::PendingMessageCount(queue), c.charactersLeft);
        MSG drained;
        // Empties the queue for the next row. The row that lets the key through leaves one
        // character, and without this the following row would count two.
        while (PeekMessageW(&drained, queue, 0, 0, PM_REMOVE)) {
        }
    }
}

TEST_F(EditText, TheKeyFilterTakesOnlyKeyMessagesOfItsOwnItem) {
    OstrelEditText& widget = make("{}");
    // This call rebinds `field`, so the listener added below belongs to the second edit alone,
    // while `widget` still refers to the first.
    OstrelEditText& second = make("{}");
    run("var count = function (e) { log.push(e.type); e.preventDefault(); };"
        "field.addEventListener('keydown', count);");
    struct Case {
        const char* name;
        moxui::ui::UI_Node* node;
        UINT message;
    };
    const Case kCases[] = {
        {"the edit itself", &control(second), WM_KEYDOWN},
        {"another edit's item", control(widget).GetEditItem(), WM_KEYDOWN},
        {"a character message", control(second).GetEditItem(), WM_CHAR},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // Starts as true and must come back false, so the filter clears the flag even when it
        // declines the event.
        bool handled = true;
        EXPECT_FALSE(second.filterPreKeyboardEvent(
            c.node, keyEvent(KeyboardEvent::kActionKeyDown, c.message), handled));
        EXPECT_FALSE(handled);
    }
    // The listener would have logged and prevented the key, so an empty log shows that no refused
    // event reached the script.
    EXPECT_EQ(log(), "");
}

TEST_F(EditText, EnterKeyComesFromAReturnOrEnterKeyDownAndFromEditingEndedByEnter) {
    OstrelEditText& widget = make("{}");
    run("field.onEnterKey = function () { log.push('enter'); };");
    struct Case {
        const char* name;
        int action;
        int code;
        bool notified;
    };
    // clang-format off
    const Case kCases[] = {
        {"Return down",    KeyboardEvent::kActionKeyDown, KeyboardCode::kReturn,    true},
        {"Enter down",     KeyboardEvent::kActionKeyDown, KeyboardCode::kEnter,     true},
        {"Return up",      KeyboardEvent::kActionKeyUp,   KeyboardCode::kReturn,    false},
        {"Escape down",    KeyboardEvent::kActionKeyDown, KeyboardCode::kEscape,    false},
        {"a letter down",  KeyboardEvent::kActionKeyDown, KeyboardCode::kPrintable, false},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        run("log = [];");
        // The method must pass `handled` through unchanged and return it, so both starting values
        // are tried. This makes two calls per row, which is why a notified row logs "enter enter".
        for (bool flag : {false, true}) {
            bool handled = flag;
            EXPECT_EQ(widget.handleKeyboardEvent(&control(widget),
                                                 keyEvent(c.action, WM_KEYDOWN, c.code), handled),
                      flag);
            EXPECT_EQ(handled, flag);
        }
        EXPECT_EQ(log(), c.notified ? "enter enter" : "");
    }
    run("log = [];");
    // The second source of onEnterKey needs no key event. Of the two endings only the one by Enter
    // may notify, so the log holds a single entry.
    control(widget).EndEditing(moxui::controls::kTextEditEndedByEnter);
    control(widget).EndEditing(moxui::controls::kTextEditEndedByFocusLoss);
    EXPECT_EQ(log(), "enter");
}

TEST_F(EditText, AWidgetForAHostEditIsRefused) {
    // Made only so that `element` is set for the factory call below.
    make("{}");
    int host = 0;
    EXPECT_EQ(codeOf([&] { delete OstrelEditText::newWidget(*element, &host); }), -33);
}

} // namespace Trelis
