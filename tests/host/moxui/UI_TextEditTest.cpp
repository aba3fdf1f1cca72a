// UI_TextEditTest.cpp: the host text edit: typing at the caret and over the selection, read-only
// and line breaks, the shown text of a "no echo" edit, the selection's bounds, and the end of an
// editing session by Return, Enter and the focus leaving.
#include "WorldFixture.h"

#include "moxui/controls/OS_EditTextItem_WIN.h"
#include "moxui/controls/UI_TextEdit.h"
#include "moxui/ui/InputRouter.h"
#include "moxui/ui/UI_SubView.h"

#include <boost/make_shared.hpp>

#include <string>
#include <vector>

namespace {

using moxui::controls::UI_TextEdit;
using moxui::ui::KeyboardCode;
using moxui::ui::KeyboardEvent;
using moxui::ui::UI_NodeP;

// An edit in a root view beside another node to move the focus to; what its functions are
// told is logged.
class TextEdit : public MoxuiWorld {
protected:
    void make(std::uint32_t style) {
        root = new moxui::ui::UI_SubView;
        other = new moxui::ui::UI_SubView;
        edit = new UI_TextEdit(style);
        root->ChildPushBack(edit);
        root->ChildPushBack(other);
        edit->NotifyWhenChanged(boost::make_shared<moxui::controls::ChangedFunction>(
            [this](moxui::ui::Message*) { log.push_back("changed:" + value()); }));
        edit->NotifyWhenChangedInteractively(boost::make_shared<moxui::controls::ChangedFunction>(
            [this](moxui::ui::Message*) { log.push_back("typing:" + value()); }));
        edit->NotifyWhenEditEnds(boost::make_shared<moxui::controls::EditEndsFunction>(
            [this](moxui::controls::TextEditSessionEnd reason, UI_TextEdit* from) {
                EXPECT_EQ(from, edit.get());
                log.push_back("ended:" + std::to_string(reason));
            }));
    }
    std::string value() const {
        const moxcore::utility::ByteString bytes = moxcore::utility::UTF16to8(edit->GetValue());
        return std::string(bytes.begin(), bytes.end());
    }
    std::string logged() {
        std::string text;
        for (const std::string& entry : log)
            text += (text.empty() ? "" : " ") + entry;
        log.clear();
        return text;
    }
    // A key down (or up) for the focused item, routed as the framework does to the key
    // functions of the item, then of the edit; a client's function on the edit logs the key.
    bool key(int code, bool down = true) {
        const KeyboardEvent event(down ? KeyboardEvent::kActionKeyDown
                                       : KeyboardEvent::kActionKeyUp,
                                  13, code, u'\r', 0, {});
        edit->UI_AddCustomKeyboardEventFunction(
            boost::make_shared<moxui::ui::KeyboardEventFunction>(
                [this](moxui::ui::UI_Node*, const KeyboardEvent&, bool&) {
                    log.push_back("client");
                    return false;
                }));
        bool handled = false;
        for (moxui::ui::UI_Node* node : {static_cast<moxui::ui::UI_Node*>(edit->GetEditItem()),
                                         static_cast<moxui::ui::UI_Node*>(edit.get())})
            for (const auto& function : node->GetKeyboardEventFunctions()) {
                (*function)(edit->GetEditItem(), event, handled);
                if (handled) return true;
            }
        return false;
    }

    boost::intrusive_ptr<moxui::ui::UI_SubView> root;
    UI_NodeP other;
    boost::intrusive_ptr<UI_TextEdit> edit;
    std::vector<std::string> log;
};

} // namespace

TEST_F(TextEdit, CharactersAreTypedAtTheCaretOrOverTheSelection) {
    struct Case {
        const char* name;
        std::uint32_t style;
        unsigned start, end;
        const char16_t* typed;
        const char* value;
        unsigned caret;
    };
    // The value is "abcd" before each row, with the selection given.
    // clang-format off
    const Case kCases[] = {
        {"at the end",                  UI_TextEdit::kStyleSingleLine, 4, 4, u"xy",    "abcdxy", 6},
        {"in the middle",               UI_TextEdit::kStyleSingleLine, 1, 1, u"x",     "axbcd",  2},
        {"over the selection",          UI_TextEdit::kStyleSingleLine, 1, 3, u"x",     "axd",    2},
        {"backspace",                   UI_TextEdit::kStyleSingleLine, 4, 4, u"\b",    "abc",    3},
        {"backspace over the selection", UI_TextEdit::kStyleSingleLine, 0, 2, u"\b",   "cd",     0},
        {"backspace at the start",      UI_TextEdit::kStyleSingleLine, 0, 0, u"\b",    "abcd",   0},
        {"control characters dropped",  UI_TextEdit::kStyleSingleLine, 4, 4, u"\t\x1b", "abcd", 4},
        {"no line break on one line",   UI_TextEdit::kStyleSingleLine, 4, 4, u"\r\n",  "abcd",   4},
        {"line breaks wanting Return",  UI_TextEdit::kStyleMultiline | UI_TextEdit::kStyleWantReturn,
                                                                       2, 2, u"\r\n",  "ab\n\ncd", 4},
        {"only line feeds without",     UI_TextEdit::kStyleMultiline,  2, 2, u"\r\n",  "ab\ncd", 3},
        {"read-only",                   UI_TextEdit::kStyleSingleLine | UI_TextEdit::kStyleReadOnly,
                                                                       4, 4, u"x\b",   "abcd",   4},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        make(c.style);
        edit->SetValue(u"abcd", false);
        edit->SetSelection({c.start, c.end});
        size_t changes = 0;
        for (const char16_t* typed = c.typed; *typed; ++typed) {
            const std::u16string before = edit->GetValue();
            EXPECT_TRUE(edit->GetEditItem()->UI_HandleCharacter(*typed));
            changes += before != edit->GetValue();
        }
        EXPECT_EQ(value(), c.value);
        EXPECT_EQ(edit->GetSelection(), std::make_pair(c.caret, c.caret));
        EXPECT_EQ(log.size(), changes); // one interactive call per change, no commit
        log.clear();
    }
}

TEST_F(TextEdit, SelectionStaysInsideTheValue) {
    make(UI_TextEdit::kStyleSingleLine);
    edit->SetValue(u"abcd", false);
    EXPECT_EQ(edit->GetSelection(), std::make_pair(4u, 4u)); // code puts the caret at the end
    edit->SetSelection({3, 1});
    EXPECT_EQ(edit->GetSelection(), std::make_pair(1u, 3u));
    edit->SetSelection({2, 99});
    EXPECT_EQ(edit->GetSelection(), std::make_pair(2u, 4u));
}

TEST_F(TextEdit, ANoEchoEditShowsOneBulletPerCharacter) {
    make(UI_TextEdit::kStyleSingleLine | UI_TextEdit::kStyleNoEcho);
    edit->SetValue(u"pw!", false);
    EXPECT_EQ(edit->GetDisplayedValue(), u"\u2022\u2022\u2022");
    EXPECT_EQ(edit->GetValue(), u"pw!");
    make(UI_TextEdit::kStyleSingleLine);
    edit->SetValue(u"pw!", false);
    EXPECT_EQ(edit->GetDisplayedValue(), u"pw!");
}

TEST_F(TextEdit, ReturnAndEnterEndASessionOnOneLineAndBreakLinesWhereWanted) {
    const std::uint32_t kWantReturn = UI_TextEdit::kStyleMultiline | UI_TextEdit::kStyleWantReturn;
    struct Case {
        const char* name;
        std::uint32_t style;
        int code;
        bool down;
        bool typeFirst;
        bool taken;
        const char* log;
    };
    // clang-format off
    const Case kCases[] = {
        {"Return after typing",     UI_TextEdit::kStyleSingleLine, KeyboardCode::kReturn,    true,  true,  true,  "changed:abx ended:0"},
        {"Enter after typing",      UI_TextEdit::kStyleSingleLine, KeyboardCode::kEnter,     true,  true,  true,  "changed:abx ended:0"},
        {"Return without change",   UI_TextEdit::kStyleSingleLine, KeyboardCode::kReturn,    true,  false, true,  "ended:0"},
        {"Return's key up",         UI_TextEdit::kStyleSingleLine, KeyboardCode::kReturn,    false, true,  false, "client"},
        {"another key",             UI_TextEdit::kStyleSingleLine, KeyboardCode::kPrintable, true,  true,  false, "client"},
        {"Return wanted",           kWantReturn,                   KeyboardCode::kReturn,    true,  true,  true,  "client"},
        {"Enter wanted",            kWantReturn,                   KeyboardCode::kEnter,     true,  true,  true,  "client"},
        {"its key up",              kWantReturn,                   KeyboardCode::kReturn,    false, true,  false, "client"},
        {"Return not wanted",       UI_TextEdit::kStyleMultiline,  KeyboardCode::kReturn,    true,  true,  false, "client"},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        make(c.style);
        edit->SetValue(u"ab", false);
        if (c.typeFirst) edit->GetEditItem()->UI_HandleCharacter(u'x');
        log.clear();
        EXPECT_EQ(key(c.code, c.down), c.taken);
        EXPECT_EQ(logged(), c.log);
    }
}

TEST_F(TextEdit, TheFocusLeavingEndsTheSessionAndCommitsOnlyAChange) {
    make(UI_TextEdit::kStyleSingleLine);
    edit->SetValue(u"ab", false);
    edit->UI_GainKeyboardFocus(1);
    EXPECT_TRUE(edit->GetEditItem()->UI_HasKeyboardFocus(false));
    EXPECT_TRUE(edit->UI_HasKeyboardFocus(true));
    edit->GetEditItem()->UI_HandleCharacter(u'c');
    other->UI_GainKeyboardFocus(1);
    EXPECT_EQ(logged(), "typing:abc changed:abc ended:1");
    edit->UI_GainKeyboardFocus(1);
    edit->GetEditItem()->UI_HandleCharacter(u'd');
    edit->GetEditItem()->UI_HandleCharacter(u'\b');
    edit->UI_LoseKeyboardFocus();
    EXPECT_FALSE(edit->UI_HasKeyboardFocus(true));
    EXPECT_EQ(logged(), "typing:abcd typing:abc ended:1"); // back to the committed value
}

TEST_F(TextEdit, APrimaryPressFocusesTheEdit) {
    using moxui::ui::MouseEvent;
    make(UI_TextEdit::kStyleSingleLine);
    moxui::ui::InputRouter::RouteMouseEvent(
        *edit, MouseEvent(MouseEvent::kActionDown, {1, 1}, MouseEvent::kButtonSecondary, 1));
    EXPECT_FALSE(edit->UI_HasKeyboardFocus(true));
    moxui::ui::InputRouter::RouteMouseEvent(
        *edit, MouseEvent(MouseEvent::kActionDown, {1, 1}, MouseEvent::kButtonPrimary, 1));
    EXPECT_TRUE(edit->GetEditItem()->UI_HasKeyboardFocus(false));
}
