// Ostrel_UIFontTest.cpp: measuring in the host interface font (11 points: every code unit 5.5
// wide, one line ceil(8.25) + ceil(2.75) = 12 high, a wrapped line 11).
#include "support/EntryObjectFixture.h"

#include "core/Ostrel_UIFont.h"

#include <memory>

namespace Trelis {

namespace {

class PlatformFont : public EntryObjectFixture {};

// Holds the creation reference of a font for the test's scope.
struct Release {
    void operator()(UIFont* font) const { font->release(); }
};
using FontHolder = std::unique_ptr<Ostrel_UIFont, Release>;

struct Size {
    double width;
    double height;
};

Size measure(UIFont& font, const QvCore::String& text, bool wrap, double width = 0) {
    Size size{width, 0};
    font.measureString(nullptr, text, size.width, size.height, wrap);
    return size;
}

} // namespace

TEST_F(PlatformFont, MeasuresInTheHostInterfaceFont) {
    struct Case {
        const char16_t* text;
        bool wrap;
        double width; // allowed width on entry when wrapping
        Size expected;
    };
    const Case kCases[] = {
        {u"", false, 0, {0, 12}},
        {u"X", false, 0, {6, 12}},           // 5.5 rounded up
        {u"ab\ncd", false, 0, {28, 12}},     // one run of 5 units, one line high
        {u"ab\nabcd", true, 1000, {22, 22}}, // the longest line's width; two lines
        {u"abcd", true, 11, {11, 22}},       // narrower than the line: wraps into two
        {u"ab cd ef", true, 22, {22, 33}},   // 4 units a line: breaks at the spaces
    };
    startTrelis();
    FontHolder font(new Ostrel_UIFont("Arial", "Bold", 30));
    FontHolder other(new Ostrel_UIFont("Courier", "", 8));
    for (const Case& c : kCases) {
        SCOPED_TRACE(QvCore::String(c.text).toUTF8());
        const Size size = measure(*font, c.text, c.wrap, c.width);
        EXPECT_EQ(size.width, c.expected.width);
        EXPECT_EQ(size.height, c.expected.height);
        const Size same = measure(*other, c.text, c.wrap, c.width);
        EXPECT_EQ(same.width, size.width) << "family and size do not count";
        EXPECT_EQ(same.height, size.height);
    }
    EXPECT_EQ(font->getBaseline(), 11);
}

TEST_F(PlatformFont, MeasuresNothingWithoutTheToolkit) {
    FontHolder font(new Ostrel_UIFont());
    const Size size = measure(*font, u"text", true, 100);
    EXPECT_EQ(size.width, 0);
    EXPECT_EQ(size.height, 0);
    EXPECT_EQ(font->getBaseline(), 11);
}

TEST(PlatformFontLines, FindsTheFirstLongestLine) {
    struct Case {
        const char16_t* text;
        const char16_t* line;
    };
    const Case kCases[] = {
        {u"", u""},
        {u"abc", u"abc"},
        {u"ab\n", u"ab"},
        {u"a\r\nbc", u"bc"},
        {u"abc\nxyz", u"abc"},
        {u"\r\n", u""},
        {u"a\rbbb\nc", u"bbb"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(QvCore::String(c.text).toUTF8());
        EXPECT_EQ(Ostrel_UIFont::longestLine(c.text), QvCore::String(c.line));
    }
}

} // namespace Trelis
