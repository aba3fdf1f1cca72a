// FontTest.cpp: the fixed font metrics and the wrapping rule, worked out by hand.
#include "inkrig/Supplier.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(FontMetrics, FollowTheSizeOnly) {
    std::unique_ptr<inkrig::SupplierInterface> supplier(inkrig::NewOSSupplier());
    inkrig::FontP font = supplier->NewFont(u"Any", 0, 11);
    inkrig::FontP other = supplier->NewFont(u"Other", 1, 11);
    EXPECT_EQ(font->GetStringWidth(u"abc"), 16.5f);
    EXPECT_EQ(other->GetStringWidth(u"abc"), 16.5f);
    EXPECT_EQ(font->GetStringWidth(u"a\r\nb"), 22.0f); // line ends count as code units
    EXPECT_EQ(font->GetStringWidth(u"abcdef", 2), 11.0f);
    EXPECT_EQ(font->GetStringWidth(nullptr), 0.0f);
    EXPECT_EQ(font->GetAscent(), 8.25f);
    EXPECT_EQ(font->GetDescent(), 2.75f);
    EXPECT_EQ(font->GetLineHeight(), 11.0f);
}

TEST(FontMetrics, WrapsAtSpacesThenInsideWords) {
    std::unique_ptr<inkrig::SupplierInterface> supplier(inkrig::NewOSSupplier());
    inkrig::FontP font = supplier->NewFont(u"Any", 0, 10); // advance 5
    struct Case {
        const char16_t* text;
        float width;
        int lines;
    };
    const Case kCases[] = {
        {u"", 100, 1},         {u"ab cd", 100, 1},    {u"ab cd", 25, 1}, // five units fit exactly
        {u"ab cd", 20, 2},                                               // breaks at the space
        {u"ab  cd", 10, 2},                           // the spaces at a break are dropped
        {u"abcdefgh", 20, 2},                         // no space: broken inside the word
        {u"ab\ncd", 100, 2},   {u"ab\r\ncd", 100, 2}, // CR LF is one line end
        {u"ab\r\rcd", 100, 3},                        // CR CR leaves an empty line
        {u"ab\n", 100, 2},                            // a final line end starts an empty line
        {u"abc", 1, 3},                               // at least one unit per line
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.width);
        EXPECT_EQ(font->CountWrappedLines(c.text, c.width), c.lines);
    }
    EXPECT_EQ(font->GetWrappedHeight(u"ab cd", 20), 20.0f);
}

} // namespace
