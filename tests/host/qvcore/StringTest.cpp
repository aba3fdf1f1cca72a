// StringTest.cpp: UTF-16 text: UTF-8 conversion, searching and slicing, case, line ends.
#include "qvcore/String.h"

#include <gtest/gtest.h>

#include <unordered_set>

using QvCore::String;

namespace {

// Exercises String on UTF-16 text: decoding and encoding UTF-8, access outside the text,
// searching, splitting, case, comparison and line ends. Positions and lengths count UTF-16 units,
// and a search without a match answers -1. Bad input bytes become U+FFFD one by one, and the ok
// flag tells the caller that this happened.
TEST(String, DecodesUtf8AndMarksEachBadByte) {
    struct Case {
        const char* bytes;
        std::u16string units;
        bool ok;
    };
    const Case kCases[] = {
        {"Find", u"Find", true},
        {"\xC3\xA9t\xC3\xA9", u"\u00E9t\u00E9", true},
        {"\xE2\x82\xAC", u"\u20AC", true},
        {"\xF0\x9F\x98\x80", u"\U0001F600", true},                // a surrogate pair
        {"a\x80z", u"a\uFFFDz", false},                           // stray continuation byte
        {"\xC0\xAF", u"\uFFFD\uFFFD", false},                     // overlong '/'
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD", false},           // encoded surrogate
        {"\xE2\x82", u"\uFFFD\uFFFD", false},                     // cut short at the end
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD", false}, // above U+10FFFF
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.bytes);
        // Starts as false so that the good rows prove the flag is written, not merely left alone.
        bool ok = false;
        EXPECT_EQ(String::fromUTF8(c.bytes, &ok).u16(), c.units);
        EXPECT_EQ(ok, c.ok);
        // The constructor has no flag to report through but must decode to the same units.
        EXPECT_EQ(String(c.bytes).u16(), c.units);
    }
}

TEST(String, EncodeRoundTripsAndRefusesUnpairedSurrogates) {
    // The old content shows that encode replaces its target: on success with the new bytes, on
    // failure with nothing.
    std::string bytes = "unchanged";
    EXPECT_TRUE(String(u"\u00E9\U0001F600!").encode(bytes));
    EXPECT_EQ(bytes, "\xC3\xA9\xF0\x9F\x98\x80!");

    const std::u16string kBad[] = {u"a\xD800", u"\xDC00z", std::u16string(u"\xD800\xD800", 2)};
    for (const auto& units : kBad) {
        EXPECT_FALSE(String(units).encode(bytes));
        EXPECT_TRUE(bytes.empty());
        // Where encode refuses, toUTF8 substitutes U+FFFD, whose bytes are EF BF BD. The first is
        // found at 1 after the "a" and at 0 in the other two texts.
        EXPECT_EQ(String(units).toUTF8().find("\xEF\xBF\xBD"), units[0] == u'a' ? 1u : 0u);
    }
}

TEST(String, NullPointersAndOutOfRangeIndexesAreHarmless) {
    EXPECT_TRUE(String(static_cast<const char*>(nullptr)).isEmpty());
    EXPECT_TRUE(String(static_cast<const char16_t*>(nullptr)).isEmpty());
    String text("ab");
    EXPECT_EQ(text[1], u'b');
    // Reading at the length or before the start gives 0 instead of touching memory outside the
    // text.
    EXPECT_EQ(text[2], 0);
    EXPECT_EQ(text[-1], 0);
    EXPECT_EQ(text.substr(5), "");
    // A negative start is moved to 0 and the count stays whole, so one character comes back rather
    // than none.
    EXPECT_EQ(text.substr(-3, 1), "a");
    EXPECT_EQ(String("abc").remove(1, 1), "ac");
    EXPECT_EQ(String("abc").remove(7), "abc");
    EXPECT_EQ(String("ac").insert(1, "b"), "abc");
    EXPECT_EQ(String("ac").insert(99, "!"), "ac!");
}

TEST(String, SearchesAndSlices) {
    String spec("dialog\t{ text: 'Find' }");
    // Positions in this text: the tab is at 6, the brace at 7, and the quotes at 15 and 20.
    // findAny answers the earliest match of any listed character, so the tab wins over the brace.
    EXPECT_EQ(spec.find("{"), 7);
    EXPECT_EQ(spec.find("{", 8), -1);
    EXPECT_EQ(spec.find("zz"), -1);
    EXPECT_EQ(spec.findAny(String(u" \t\n\r\f{")), 6);
    EXPECT_EQ(spec.findAny("qz?"), -1);
    EXPECT_EQ(spec.findLast("'"), 20);
    EXPECT_EQ(spec.substr(0, 6), "dialog");
    EXPECT_EQ(spec.substr(15), "'Find' }");
    EXPECT_TRUE(spec.startsWith("dia"));
    EXPECT_FALSE(String("mainDialog").endsWith("dialog"));
    EXPECT_TRUE(String("modal dialog").endsWith("dialog"));
    // The suffix is longer than the text, so a start computed by subtraction would be negative
    // here.
    EXPECT_FALSE(String("log").endsWith("dialog"));
}

TEST(String, SplitKeepsEmptyPieces) {
    struct Case {
        const char* text;
        const char* separator;
        std::vector<String> pieces;
    };
    // There is one piece more than there are separators: ",a,," has three and gives four. So an
    // empty text gives one empty piece, and an empty separator, which cannot divide anything,
    // gives the text back whole.
    const Case kCases[] = {
        {"a,b,c", ",", {"a", "b", "c"}},
        {",a,,", ",", {"", "a", "", ""}},
        {"", ",", {""}},
        {"a||b", "||", {"a", "b"}},
        {"abc", "", {"abc"}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(String(c.text).split(c.separator), c.pieces);
    }
}

TEST(String, CaseMappingCoversAsciiAndLatin1) {
    // The multiplication sign U+00D7 sits among the Latin-1 capitals, and adding 0x20 to it as for
    // a letter would give the division sign. The sharp s has no single Latin-1 capital, and Delta
    // lies outside the range, so all three stay.
    String text(u"Gr\u00FC\u00DFe \u00D7 Tab Row \u0394");
    EXPECT_EQ(text.toLower().u16(), u"gr\u00FC\u00DFe \u00D7 tab row \u0394");
    EXPECT_EQ(text.toUpper().u16(), u"GR\u00DC\u00DFE \u00D7 TAB ROW \u0394");
    // A word starts after a space or a hyphen, and its remaining letters are lowered. In "2nd" the
    // digit starts the word, so the n stays small.
    EXPECT_EQ(String("bold ITALIC courier-new 2nd").toMixed(), "Bold Italic Courier-New 2nd");
}

TEST(String, CompareExactlyOrWithoutCase) {
    // The two orders can disagree: "a" is above "B" by code unit, 0x61 against 0x42, but below it
    // without case. The rows with a lone 0xFF byte compare equal because both sides decode to
    // U+FFFD.
    struct Case {
        const char* a;
        const char* b;
        int cmp;  // sign
        int ucmp; // sign
    };
    // clang-format off
    const Case kCases[] = {
        {"row", "row", 0, 0},
        {"Row", "row", -1, 0},
        {"ROW", "column", -1, 1},
        {"row", "rows", -1, -1},
        {"", "", 0, 0},
        {"\xC3\x89t\xC3\xA9", "\xC3\xA9T\xC3\x89", -1, 0},
        {"a", "B", 1, -1},
        {"ro", "row", -1, -1},
        {"\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9", 0, 0},
        {"r\xFF", "r\xFF", 0, 0},
    };
    // clang-format on
    auto sign = [](int v) { return (v > 0) - (v < 0); };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(sign(String(c.a).cmp(c.b)), c.cmp);
        EXPECT_EQ(sign(String(c.a).ucmp(c.b)), c.ucmp);
        // Equality follows the exact comparison, so "Row" and "row" differ here although ucmp
        // answers 0.
        EXPECT_EQ(String(c.a) == c.b, c.cmp == 0);
        EXPECT_EQ(String(c.a) != c.b, c.cmp != 0);
    }
}

TEST(String, StripAndConvertLF) {
    EXPECT_EQ(String(" \t\r\n text  here \f\v").strip(), "text  here");
    EXPECT_EQ(String("   ").strip(), "");
    struct Case {
        const char* text;
        const char* expected;
    };
    // "\r\n" is one line end, but "\n\r" is two, and "\r\r\n" is a lone return followed by a pair,
    // so two as well.
    const Case kCases[] = {{"a\r\nb", "a\nb"},
                           {"a\rb\r", "a\nb\n"},
                           {"a\n\rb", "a\n\nb"},
                           {"\r\r\n", "\n\n"},
                           {"x", "x"}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(String(c.text).convertLF(0), c.expected);
        EXPECT_EQ(String(c.text).convertLF(3), c.expected);
    }
}

TEST(String, WorksAsHashKeyAndConcatenates) {
    std::unordered_set<String> keys{"Window:dialog", "*:button"};
    // The key is built at run time from two parts, so it is found only if hash and equality depend
    // on content.
    EXPECT_EQ(keys.count(String("Window:") + String("dialog")), 1u);
    String text("a");
    text += u'b';
    text += "c";
    EXPECT_EQ(text, "abc");
    EXPECT_TRUE(String("a") < String("b"));
    // Built from the bare pointer, which is read up to its terminator, so this also checks that
    // wstr() ends in a zero.
    EXPECT_EQ(std::u16string(text.wstr()), u"abc");
}

} // namespace
