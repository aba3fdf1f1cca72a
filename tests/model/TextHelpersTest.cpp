// TextHelpersTest.cpp: mnemonic scanning, first-word splitting and word lists.
#include "model/TextHelpers.h"

#include <gtest/gtest.h>

namespace Trelis {
namespace {

// Checks three groups of text helpers with tables of cases: finding the letter marked by '&',
// cutting the first word off a text, and looking up a word in a comma-separated list. The mnemonic
// cases ask for the character and its index separately, and both answers must agree on the same
// '&'.
TEST(TextHelpers, MnemonicMarksTheUnitAfterASingleAmpersand) {
    struct Case {
        const char* text;
        const char* character;
        int index;
    };
    // clang-format off
    const Case kCases[] = {
        {"&Apply", "A", 1},
        {"Save &As", "A", 6},
        {"Fish && Chips", "", -1},
        {"&&&x", "x", 3},
        {"Tail&", "", -1},
        {"", "", -1},
        {"a&&b&c", "c", 5},
        {"&", "", -1},
        {"no mark", "", -1},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(getMnemonicChar(c.text), QvCore::String(c.character));
        // The index counts from 0 and points at the letter, not at the '&'. In "&&&x" the first
        // two make a literal '&', the third marks the x at index 3.
        EXPECT_EQ(getMnemonicIndex(c.text), c.index);
    }
}

TEST(TextHelpers, SplitFirstWordSeparatesTheTypeWord) {
    struct Case {
        const char* text;
        bool split;
        const char* head;
        const char* rest;
    };
    // White space or a '{' ends the word. The brace stays in the rest, while blanks around the
    // rest are dropped. A text that begins with a separator or has none is not split.
    const Case kCases[] = {
        {"dialog{ text: 'A' }", true, "dialog", "{ text: 'A' }"},
        {"dialog { a: 1 }  ", true, "dialog", "{ a: 1 }"},
        {"palette\tTitle", true, "palette", "Title"},
        {"window\r\n", true, "window", ""},
        {" dialog", false, " dialog", "untouched"},
        {"{ a: 1 }", false, "{ a: 1 }", "untouched"},
        {"dialog", false, "dialog", "untouched"},
        {"", false, "", "untouched"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        QvCore::String head;
        // Preset to show that a failed split leaves the rest alone, although head still receives
        // the whole text.
        QvCore::String rest = "untouched";
        EXPECT_EQ(splitFirstWord(c.text, head, rest), c.split);
        EXPECT_EQ(head, QvCore::String(c.head));
        EXPECT_EQ(rest, QvCore::String(c.rest));
    }
}

TEST(TextHelpers, SplitFirstWordMayWriteIntoItsOwnInput) {
    QvCore::String text = "dialog { a: 1 }";
    QvCore::String rest;
    // The same string is input and head, so the rest has to come out right although "dialog"
    // overwrites the text it is cut from.
    EXPECT_TRUE(splitFirstWord(text, text, rest));
    EXPECT_EQ(text, QvCore::String("dialog"));
    EXPECT_EQ(rest, QvCore::String("{ a: 1 }"));
}

TEST(TextHelpers, ListContainsWordComparesWholePiecesExactly) {
    struct Case {
        const char* list;
        const char* word;
        bool found;
    };
    // Pieces are not trimmed: "dialog, palette" holds " palette" with its blank, which is not
    // "palette".
    const Case kCases[] = {
        {"dialog,palette,window", "palette", true},
        {"dialog,palette", "Palette", false},
        {"dialog, palette", "palette", false},
        {"dialog", "dialog", true},
        {"dialogs", "dialog", false},
        {"a,,b", "", true},
        {"", "", true},
        {"", "x", false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.list) + " / " + c.word);
        EXPECT_EQ(listContainsWord(c.list, c.word), c.found);
    }
}

} // namespace
} // namespace Trelis
