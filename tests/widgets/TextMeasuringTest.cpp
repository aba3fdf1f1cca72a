// TextMeasuringTest.cpp: preferred sizes from "characters" and from text, measured in the host
// interface font (11 points: a code unit 5.5 wide, one line 12 high unwrapped, 11 a wrapped
// line), and mnemonic markers removed before measuring.
#include "widgets/TextMeasuring.h"

#include "model/PropertyIds.h"
#include "support/EntryObjectFixture.h"
#include "support/MeasuringGraphics.h"
#include "support/TestElements.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Trelis {

namespace {

using QvCore::Variant;

// Checks measureTextPreferredSize and stripMnemonicGroups. The size tests set characters, text and
// failures on an element and its graphics object, call measure, and compare the size with what the
// graphics object recorded: the last text and its wrapping width. The marker test needs no toolkit
// and works on plain strings.
class PreferredTextSize : public EntryObjectFixture {
protected:
    void SetUp() override {
        EntryObjectFixture::SetUp();
        startTrelis();
        mElement = new TextElement();
        mGraphics = new MeasuringGraphics();
        mElement->graphics = Variant(static_cast<QvCore::LiveObject*>(mGraphics));
    }
    void TearDown() override {
        // The element and the graphics object are each released here, before the base class ends
        // the toolkit.
        mElement->release();
        mGraphics->release();
        EntryObjectFixture::TearDown();
    }

    TextElement& element() { return *mElement; }
    MeasuringGraphics& graphics() { return *mGraphics; }

    std::pair<unsigned, unsigned> measure(bool multiLine, const QvCore::String& defaultText = "") {
        // 99 is the size of no case here, so an output the function leaves unwritten shows up as a
        // failure.
        unsigned width = 99;
        unsigned height = 99;
        measureTextPreferredSize(*mElement, defaultText, true, multiLine, width, height);
        return {width, height};
    }

private:
    TextElement* mElement = nullptr;
    MeasuringGraphics* mGraphics = nullptr;
};

} // namespace

// A positive character count fixes the width, 10 * 6 = 60, and is also the wrapping width when
// wrapped; 0 and negative counts fall back to the text. Without a count the widest line decides:
// "defgh" is 27.5 wide and gives 28. Wrapped lines are 11 high, so "ab\r\ncd\rx", whose line ends
// all become \n, gives 3 * 11 = 33, while a single unwrapped line gives 12.
TEST_F(PreferredTextSize, FromCharactersOrFromTheText) {
    struct Case {
        const char* name;
        Variant characters;
        Variant text;
        bool multiLine;
        const char* defaultText;
        unsigned width;
        unsigned height;
        const char16_t* measured; // the last text measured
        int wrappedAt;            // its wrapping width, -1 without
    };
    // clang-format off
    const Case kCases[] = {
        {"characters, one line",       10, "any long text", false, "", 60, 12, u"X", -1},
        {"characters, wrapped",        10, "ab cd ef gh", true, "", 60, 22, u"ab cd ef gh", 60},
        {"first line only",            {}, "abc\ndefgh", false, "", 17, 12, u"abc", -1},
        {"first line before CR",       {}, "ab\rcd\nef", false, "", 11, 12, u"ab", -1},
        {"wrapped at 200",             {}, "abc\ndefgh", true, "", 28, 22, u"abc\ndefgh", 200},
        {"line ends normalised",       {}, "ab\r\ncd\rx", true, "", 11, 33, u"ab\ncd\nx", 200},
        {"empty text takes default",   {}, "", false, "00", 11, 12, u"00", -1},
        {"undefined text takes default", {}, {}, true, "00", 11, 11, u"00", 200},
        {"no characters",              0, "abcd", false, "", 22, 12, u"abcd", -1},
        {"negative characters",        -5, "abcd", false, "", 22, 12, u"abcd", -1},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // Both properties are set for each row, with {} as undefined, so that nothing carries over
        // from the row before.
        element().characters = c.characters;
        element().text = c.text;
        // Cleared so that the last entries checked below can only come from this row's call.
        graphics().texts.clear();
        graphics().widths.clear();
        EXPECT_EQ(measure(c.multiLine, c.defaultText), std::make_pair(c.width, c.height));
        ASSERT_FALSE(graphics().texts.empty());
        EXPECT_EQ(graphics().texts.back(), QvCore::String(c.measured));
        EXPECT_EQ(graphics().widths.back(), c.wrappedAt);
    }
}

// Width and height can come from different measurements, so one may fail without the other. Four
// characters at 6 give 24, and the text's 8 code units give 44.
TEST_F(PreferredTextSize, AFailedMeasureTakesNothingFromIt) {
    element().characters = 4;
    element().text = "abcdefgh";
    graphics().failing = "X";
    EXPECT_EQ(measure(false), std::make_pair(44u, 12u)) << "measured by the text instead";
    // Now X can be measured and the text cannot. The unwrapped size needs only X, 24 by 12; the
    // wrapped height needs the text and so becomes 0.
    graphics().failing = "abcdefgh";
    EXPECT_EQ(measure(false), std::make_pair(24u, 12u)) << "by characters only";
    EXPECT_EQ(measure(true), std::make_pair(24u, 0u)) << "the width stays that of the field";
    graphics().failing = "";
    // With this set both sizes are 0, although characters is still 4 and the text is unchanged.
    graphics().answersNumber = true;
    EXPECT_EQ(measure(false), std::make_pair(0u, 0u));
}

// Neither the character count nor the text helps without a graphics object: the 99s from measure
// become 0, wrapped or not.
TEST_F(PreferredTextSize, AnElementWithoutGraphicsObjectMeasuresNothing) {
    element().graphics = Variant();
    element().text = "abc";
    element().characters = 3;
    EXPECT_EQ(measure(false), std::make_pair(0u, 0u));
    EXPECT_EQ(measure(true), std::make_pair(0u, 0u));
    EXPECT_TRUE(graphics().texts.empty());
}

// A single marker is dropped and a doubled one leaves one ampersand, so "&&&" gives "&": a pair,
// then a lone marker. Right after an opening parenthesis both go, as "(&&)" gives "()". A marker
// at the end, or in a group that is never closed, is dropped as well.
TEST(MnemonicGroups, AmpersandsAreRemovedBeforeMeasuring) {
    struct Case {
        const char16_t* text;
        const char16_t* stripped;
    };
    const Case kCases[] = {
        {u"&File", u"File"},
        {u"a&&b", u"a&b"},
        {u"Save (&S)", u"Save (S)"},
        {u"(&&)", u"()"},
        {u"plain", u"plain"},
        {u"End&", u"End"},
        {u"", u""},
        {u"(&)", u"()"},
        {u"Open (&c", u"Open (c"},
        {u"x(&", u"x("},
        {u"a(&b)c(&d)", u"a(b)c(d)"},
        {u"&&&", u"&"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(QvCore::String(c.text).toUTF8());
        const QvCore::String text(c.text);
        EXPECT_EQ(stripMnemonicGroups(text), QvCore::String(c.stripped));
        EXPECT_EQ(text, QvCore::String(c.text)) << "the argument is left as it was";
    }
}

} // namespace Trelis
