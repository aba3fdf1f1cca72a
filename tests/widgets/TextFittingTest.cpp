// TextFittingTest.cpp: title sizes by characters or text, and titles shortened at the end, in
// the middle or without an ellipsis (the font measures 5.5 per code unit).
#include "widgets/TextFitting.h"

#include "support/EntryObjectFixture.h"
#include "support/MeasuringGraphics.h"
#include "support/TestGraphics.h"
#include "support/ToolkitFixture.h"

#include <gtest/gtest.h>

namespace Trelis {

namespace {

using QvCore::Variant;

// Runs measureListItemText and truncateTextToWidth over tables of cases against test objects with
// fixed metrics, so that expected sizes can be worked out by hand. The measuring tests hang a
// graphics object on an element and look at the texts it was asked for. In the truncation tests
// the widget's graphics state decides which ellipsis is taken, while the font passed in decides
// when the shortened text fits.
const char16_t kEllipsis = u'\u2026';

// ---- Measuring ----

class TitleTextSize : public EntryObjectFixture {
protected:
    void SetUp() override {
        EntryObjectFixture::SetUp();
        startTrelis();
        element = new TextElement();
        graphics = new MeasuringGraphics();
        element->graphics = Variant(static_cast<QvCore::LiveObject*>(graphics));
    }
    void TearDown() override {
        // Both objects were made with new in SetUp and are released here, before the base class
        // takes the toolkit down.
        element->release();
        graphics->release();
        EntryObjectFixture::TearDown();
    }

    TextElement* element = nullptr;
    MeasuringGraphics* graphics = nullptr;
};

// Ten characters give 60 because the 5.5 of an X counts as 6. The wrapped row has 11 code units,
// 60.5 wide, which do not fit into 60, so two lines of 11 make the height 22. "abc" is 16.5 wide
// and is expected as 17.
TEST_F(TitleTextSize, ByCharactersOrByTheText) {
    struct Case {
        const char* name;
        unsigned characters;
        const char* text;
        bool multiLine;
        double width, height, extra;
        const char16_t* measured; // the last text measured
    };
    // clang-format off
    const Case kCases[] = {
        {"characters, whatever the text", 10, "any long text", false, 60, 12, 7, u"X"},
        {"characters, wrapped",           10, "ab cd ef gh",   true,  60, 22, 0, u"ab cd ef gh"},
        {"first line of the text",         0, "abc\ndefgh",    false, 17, 12, 0, u"abc"},
        {"empty text measured as is",      0, "",              false,  0,  0, 0, u""},
        {"wrapped at 200",                 0, "ab\r\ncd",      true,  11, 22, 0, u"ab\ncd"},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // The start values differ from the expected ones, so a size left unwritten shows; extra
        // starts at 7, and a row expecting 7 expects it left alone.
        double width = -1, height = -1, extra = 7;
        measureListItemText(*element, c.characters, c.text, c.multiLine, width, height, extra);
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
        EXPECT_EQ(extra, c.extra);
        // The list of texts grows from row to row, so only its last entry is compared; the
        // assertion keeps back() from being called on an empty list.
        ASSERT_FALSE(graphics->texts.empty());
        EXPECT_EQ(graphics->texts.back(), QvCore::String(c.measured));
    }
}

TEST_F(TitleTextSize, WithoutAnXTheFirstLineIsMeasured) {
    // With the measuring of "X" failing, the character count 4 is dropped and the first line's 8
    // code units give 8 * 5.5 = 44.
    graphics->failing = "X";
    double width = 0, height = 0, extra = 7;
    measureListItemText(*element, 4, "abcdefgh\nmore", false, width, height, extra);
    EXPECT_EQ(width, 44);
    EXPECT_EQ(height, 12);
    EXPECT_EQ(extra, 0);
}

TEST_F(TitleTextSize, AnElementWithoutGraphicsObjectMeasuresNothing) {
    element->graphics = Variant();
    // Starting at 5 shows that the sizes are set to 0 and not merely left as they were.
    double width = 5, height = 5, extra = 7;
    measureListItemText(*element, 3, "abc", false, width, height, extra);
    EXPECT_EQ(width, 0);
    EXPECT_EQ(height, 0);
    EXPECT_TRUE(graphics->texts.empty());
}

// ---- Truncation ----

// Measures U+2026 as the test sets and every other text as the test graphics state does (".."
// 12 wide), so that the ellipsis is U+2026 only while it measures wider than 12.
class EllipsisGState : public TestWidgetGState {
public:
    using TestWidgetGState::TestWidgetGState;
    void measureString(const QvCore::String& text, double& width, double& height,
                       bool flag) override {
        // Only a text that is exactly one ellipsis gets the set size; a title that contains one is
        // measured by the base class.
        if (text == QvCore::String(1, kEllipsis)) {
            width = ellipsisWidth;
            height = ellipsisHeight;
            return;
        }
        TestWidgetGState::measureString(text, width, height, flag);
    }

    double ellipsisWidth = 20;
    double ellipsisHeight = 12;
};

class EllipsisWidget : public RecordingWidget {
public:
    explicit EllipsisWidget(ElementBase& element) : RecordingWidget(element), state(*this) {}
    UIWidgetGState& getGState() override { return state; }

    // Public, so that each row of the table can set the ellipsis size before the call.
    EllipsisGState state;
};

class TitleTruncation : public ToolkitFixture {
protected:
    void SetUp() override {
        ToolkitFixture::SetUp();
        element = new TestElement("Panel");
        widget = new EllipsisWidget(*element);
        // The widget has to be attached before the call under test, which gets only the element
        // and the font.
        element->attachWidget(widget);
        font = new MeasuringFont();
    }
    void TearDown() override {
        font->release();
        element->release();
        ToolkitFixture::TearDown();
    }

    TestElement* element = nullptr;
    EllipsisWidget* widget = nullptr;
    MeasuringFont* font = nullptr;
};

TEST_F(TitleTruncation, ShortensUntilTheTextFits) {
    struct Case {
        const char* name;
        const char16_t* text;
        int width;
        int mode;
        double ellipsisWidth; // 12 or less: "..." replaces U+2026
        double ellipsisHeight;
        const char16_t* result;
        bool tried;
    };
    // clang-format off
    const Case kCases[] = {
        {"end",                          u"Hello world", 40, 2, 20, 12, u"Hello \u2026",   true},
        {"middle, first pass",           u"Hello world", 50, 3, 20, 12, u"Hell\u2026orld", true},
        {"middle, two passes per side",  u"Hello world", 45, 3, 20, 12, u"Hel\u2026rld",   true},
        {"none",                         u"Hello world", 30, 1, 20, 12, u"Hello",          true},
        {"end, three full stops",        u"Hello world", 40, 2,  6, 12, u"Hell...",        true},
        {"middle, three full stops",     u"Hello world", 40, 3,  6, 12, u"He...ld",        true},
        {"flat ellipsis gives stops",    u"Hello world", 40, 2, 20, 0.5, u"Hell...",       true},
        {"another mode cuts the middle", u"Hello world", 50, 7, 20, 12, u"Hell\u2026orld", true},
        {"too short for both ends",      u"abcde",       10, 3,  6, 12, u"...",            true},
        {"narrowest middle",             u"abcd",         1, 3, 20, 12, u"\u2026",         true},
        {"narrowest end",                u"abc",          1, 2, 20, 12, u"a\u2026",        true},
        {"narrowest none",               u"abc",          1, 1, 20, 12, u"",               true},
        {"already fits",                 u"Hi",         100, 2, 20, 12, u"Hi",             true},
        {"width 0",                      u"Hello world",  0, 2, 20, 12, u"Hello world",    false},
        {"mode 0",                       u"Hello world", 10, 0, 20, 12, u"Hello world",    false},
        {"empty text",                   u"",            10, 2, 20, 12, u"",               false},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        widget->state.ellipsisWidth = c.ellipsisWidth;
        widget->state.ellipsisHeight = c.ellipsisHeight;
        // The rows for width 0 and mode 0 answer false but still expect the whole text in place of
        // "unset".
        QvCore::String result = "unset";
        EXPECT_EQ(truncateTextToWidth(c.text, c.width, *element, *font, c.mode, result), c.tried);
        EXPECT_EQ(result, QvCore::String(c.result)) << result.toUTF8();
    }
}

} // namespace

} // namespace Trelis
