// StringFormatterTest.cpp: String::print against the formats in use and the C library.
#include "qvcore/String.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>

using QvCore::String;

namespace {

// Compares the output of String::print with fixed texts, with snprintf for the same format and
// value, and with the rules for malformed and oversized conversions. The results are compared as
// UTF-8, while %ls takes UTF-16 units, so conversion between the two is covered on the way. The
// last tests cover how append and print treat text already present and where huge widths and
// precisions are cut.
TEST(StringFormatter, FormatsTheToolkitsTraceAndKeyForms) {
    String dialog("Dialog");
    // U+1F600 takes two UTF-16 units and must come out as one four-byte UTF-8 sequence, not as two
    // separately encoded halves.
    String ok(u"\u00D6k \U0001F600");
    String empty;
    struct Case {
        const char* expected;
        // Each text is formatted while the table is being built. The temporaries whose wstr() is
        // passed live until the initializer ends, so their pointers are valid during print;
        // storing such a pointer in the table instead would leave it dangling.
        String actual;
    };
    // clang-format off
    const Case kCases[] = {
        {"Dialog:\xC3\x96k \xF0\x9F\x98\x80", String().print("%ls:%ls", dialog.wstr(), ok.wstr())},
        {"*:button", String().print("*:%ls", String("button").wstr())},
        {"1.2.30-beta", String().print("%d.%d.%d%s", 1, 2, 30, "-beta")},
        {"7[2]: 1.500000 Created\n", String().print("%d[%d]: %.6f %ls\n", 7, 2, 1.5, String("Created").wstr())},
        {"Dialog:1A2B", String().print("%ls:%lX", dialog.wstr(), 0x1A2BUL)},
        {" W:ff->DEADBEEF", String().print(" W:%lx->%lX", 255UL, 0xDEADBEEFUL)},
        {"Arial:12.5", String().print("%ls:%.1f", String("Arial").wstr(), 12.5)},
        {"new Date(1700000000000.000000)", String().print("new Date(%f)", 1.7e12)},
        {"[]", String().print("[%ls%ls%ls]", empty.wstr(), empty.wstr(), empty.wstr())},
        {"__ID__-3", String().print("__ID__%d", -3)},
        {"100%", String().print("%d%%", 100)},
        {"caf\xC3\xA9 \xC3\xA9t\xC3\xA9", String().print("caf\xC3\xA9 %s", "\xC3\xA9t\xC3\xA9")},
        {"(null) (null)", String().print("%s %ls", static_cast<const char*>(nullptr), static_cast<const char16_t*>(nullptr))},
        {"[  abc][abc  ][ab]", String().print("[%5ls][%-5s][%.2ls]", String("abc").wstr(), "abc", String("abc").wstr())},
        {"A\xC3\xA9", String().print("%c%lc", 'A', static_cast<int>(u'\u00E9'))},
    };
    // clang-format on
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(c.actual.toUTF8(), c.expected);
    }
}

TEST(StringFormatter, MatchesTheCLibraryForNumbers) {
    // These cover the rules that are easy to miss: "%.0d" prints nothing for 0, and in "%08.3d"
    // the precision switches off zero padding, so 42 gives five spaces and "042".
    const char* kIntegerFormats[] = {"%d", "%5d", "%-5d|", "%05d", "%+d", "% d",  "%.3d",
                                     "%x", "%#x", "%#o",   "%X",   "%u",  "%.0d", "%08.3d"};
    // The smallest int has no positive counterpart in int, so code that negates the value before
    // taking its digits would overflow on it.
    const int kIntegers[] = {0,
                             1,
                             -1,
                             42,
                             -42,
                             255,
                             100000,
                             std::numeric_limits<int>::max(),
                             std::numeric_limits<int>::min()};
    for (const char* format : kIntegerFormats) {
        for (int value : kIntegers) {
            char expected[64];
            std::snprintf(expected, sizeof(expected), format, value);
            SCOPED_TRACE(std::string(format) + " " + std::to_string(value));
            EXPECT_EQ(String().print(format, value).toUTF8(), expected);
        }
    }
    const char* kFloatFormats[] = {"%f",     "%.1f",     "%.6f", "%.0f",    "%#.0f",
                                   "%10.3f", "%-10.2f|", "%+f",  "%010.2f", "%e",
                                   "%.2E",   "%g",       "%G",   "%.3g",    "%F"};
    // Includes negative zero, which keeps its sign, exact ties such as 0.25 and 2.5, where the
    // rounding rule shows, and infinities and NaN, which are padded with spaces even under
    // "%010.2f".
    const double kDoubles[] = {0.0,
                               -0.0,
                               0.05,
                               0.25,
                               2.5,
                               -1.75,
                               1e-7,
                               123456.789,
                               1e21,
                               -3.14159265358979,
                               1e300,
                               std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity(),
                               std::nan("")};
    for (const char* format : kFloatFormats) {
        for (double value : kDoubles) {
            // "%f" of 1e300 needs 301 digits, a point and six decimals, 308 characters in all, so
            // the 64 bytes used for integers would cut the expected text.
            char expected[512];
            std::snprintf(expected, sizeof(expected), format, value);
            SCOPED_TRACE(std::string(format) + " " + expected);
            EXPECT_EQ(String().print(format, value).toUTF8(), expected);
        }
    }
    // Length modifiers narrow the value: 300 as hhd is 300 - 256 = 44, and 70000 as hu is 70000 -
    // 65536 = 4464.
    EXPECT_EQ(String()
                  .print("%ld %lld %zu %hhd %hu", -5L, 1LL << 40, std::size_t{7}, 300, 70000)
                  .toUTF8(),
              "-5 1099511627776 7 44 4464");
    // Each star takes its int ahead of the value: width 4 for 1, width 3 for 2, precision 2 for
    // 1.0.
    EXPECT_EQ(String().print("%*d|%-*d|%.*f", 4, 1, 3, 2, 2, 1.0).toUTF8(), "   1|2  |1.00");
}

TEST(StringFormatter, MalformedConversionsTakeNoArgument) {
    // Malformed conversions are copied out as they stand. In "%k%d%q" the 5 still reaches %d. "%n"
    // counts as malformed too and stores nothing, and "%%d" is a percent sign followed by a plain
    // d.
    struct Case {
        const char* format;
        const char* expected;
    };
    // Each format gets the one argument 5; a malformed conversion must leave it to the next one.
    // clang-format off
    const Case kCases[] = {
        {"%y %d", "%y 5"},
        {"%d %", "5 %"},
        {"50%", "50%"},
        {"%-", "%-"},
        {"%5", "%5"},
        {"%ll", "%ll"},
        {"%k%d%q", "%k5%q"},
        {"%n%d", "%n5"},
        {"%%d%d", "%d5"},
    };
    // clang-format on
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(String().print(c.format, 5).toUTF8(), c.expected);
    }
    EXPECT_EQ(String().print(nullptr).toUTF8(), "");

    // With a precision, texts need no terminator within it.
    const char bytes[3] = {'a', 'b', 'c'};
    // Neither array ends in a zero, so code that measured the text first and applied the precision
    // afterwards would read past the end.
    const char16_t units[2] = {u'x', u'y'};
    EXPECT_EQ(String().print("%.3s|%.2ls", bytes, units).toUTF8(), "abc|xy");
}

TEST(StringFormatter, AppendKeepsTextAndPrintReplacesIt) {
    String text("x");
    // append returns the string itself, so calls chain and each adds to the result of the one
    // before: "x", "x1", "x1-y".
    text.append("%d", 1).append("-%ls", String("y").wstr());
    EXPECT_EQ(text, "x1-y");
    text.print("%d", 2);
    EXPECT_EQ(text, "2");
}

TEST(StringFormatter, BoundsHugeWidths) {
    String text;
    // The requested width is 1073741824. It is cut to 65535 rather than refused, so the number is
    // still printed, behind padding.
    text.print("%*d", 1 << 30, 1);
    EXPECT_EQ(text.length(), 65535);
    text.print("%.400f", 1.0);
    EXPECT_EQ(text.length(), 102); // "1." and the precision bound of 100
}

} // namespace
