// TitleLayoutManagerTest.cpp: the title layout manager on a titled test widget: title placement
// beside, above, below and over the content with the total sizes, the sharing of larger and
// smaller bounds, and the drawing of the title with its truncation and justification.
#include "layout/TitleLayoutManager.h"

#include "elements/ImageElement.h"
#include "graphics/UIFont.h"
#include "layout/AlignmentValues.h"
#include "layout/TitleLayout.h"
#include "model/PropertyIds.h"
#include "model/TextProperties.h"
#include "support/TestElements.h"
#include "support/ToolkitFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace Trelis {
namespace {

// Text is 5 wide per character and 10 high, with its baseline at 8.
class FixedFont : public UIFont {
public:
    // The baseline matters only when the content reports one: the title then sits so that both
    // baselines meet, so a content baseline of 15 puts the title's top at 15 - 8 = 7.
    FixedFont() { mBaseline = 8; }
    void measureString(UIWidget*, const QvCore::String& text, double& width, double& height,
                       int) override {
        width = 5.0 * text.length();
        height = 10;
    }
    void initPlatformData() override {}
};

// Records each drawing call as a line of text.
class RecordingGraphics : public UIWidgetGraphicsInterface {
public:
    // The begin and end marks go into the same list as the strings, so a test can check that the
    // drawing call falls between them and that an empty title opens no drawing at all.
    void beginDraw() override { calls.push_back("begin"); }
    void endDraw() override { calls.push_back("end"); }
    void reservedA() override {}
    void reservedB() override {}
    void strokePath(const QvCore::SimpleArray&, const Pen&) override {}
    void fillPath(const QvCore::SimpleArray&, const Brush&) override {}
    void reservedC(std::uintptr_t) override {}
    void clipToRect(const QvCore::Rect&) override {}
    void drawImage(UIImage*, int, double, double, double, double) override {}
    void drawString(const QvCore::String& text, const Pen& pen, double x, double y,
                    UIFont*) override {
        record("string", text, pen, x, y);
    }
    void drawStringAlternate(const QvCore::String& text, const Pen& pen, double x, double y,
                             UIFont*) override {
        record("alternate", text, pen, x, y);
    }
    void drawFocusRing(const QvCore::Rect&) override {}
    void drawOSControl() override {}

    std::vector<std::string> calls;

private:
    // Both string calls end here and differ only in the leading word, which tells a drawing with a
    // mnemonic from a plain one. Red stands in for the whole colour, since it is the one component
    // the widget's getTitleTextColor sets.
    void record(const char* how, const QvCore::String& text, const Pen& pen, double x, double y) {
        std::ostringstream line;
        line << how << " " << text.toUTF8() << " at " << x << "," << y << " red " << pen.color.red
             << " width " << pen.lineWidth;
        calls.push_back(line.str());
    }
};

// A titled widget as the platform builds one: the widget and its title layout manager in one.
// Characters measure 7 wide; a truncated title keeps the characters that fit its width.
class TitledWidget : public RecordingWidget, public TitleLayoutManager {
public:
    // The font is created with one reference that the widget owns and gives back in its
    // destructor; getTitleFont hands out the bare pointer without adding another.
    TitledWidget(ElementBase& element, int kind)
        : RecordingWidget(element), TitleLayoutManager(kind), font(new FixedFont()) {}
    ~TitledWidget() override { font->release(); }

    // Answers the request for a graphics interface with the recording member, so what drawTitle
    // draws ends up in graphics.calls. Other ids go on to the base widget.
    void* getInterface(int id) override {
        return id == kGraphicsInterface ? &graphics : RecordingWidget::getInterface(id);
    }
    void placeTitleLabel(const QvCore::Rect& rect) override { placed.push_back(rect); }
    void placeContent(const QvCore::Rect& rect) override { placed.push_back(rect); }

    UIFont* getTitleFont() override { return font; }
    // The 7 differs from the font's 5 per character on purpose of measurement: a layout for 10
    // characters gets 70 wide, while the ten characters measured as text would give 50, so the
    // tests can tell which measure was used.
    void measureCharacters(int count, const QvCore::String&, double& width,
                           double& height) override {
        width = 7.0 * count;
        height = 10;
    }
    QvCore::String truncateTitle(const QvCore::String& text, int width, UIFont*,
                                 int mode) override {
        // Logs the width and mode the manager asked for, as "22 mode 3", before cutting the text.
        truncations.push_back(std::to_string(width) + " mode " + std::to_string(mode));
        // Integer division drops a partly fitting character: a width of 22 keeps 22 / 5 = 4
        // characters, and 25 keeps 5.
        return text.substr(0, width / 5);
    }
    void getTitleTextColor(bool enabled, UIWidgetGraphicsInterface::Pen& pen) override {
        pen.color.red = enabled ? 0.0f : 0.5f;
    }

    FixedFont* font; // one reference
    RecordingGraphics graphics;
    std::vector<QvCore::Rect> placed; // content, then title label, per setBounds
    std::vector<std::string> truncations;
};

// x, y, width, height.
std::string box(const QvCore::Rect& rect) {
    // Rectangles are compared as text, which makes a failed expectation readable. The stream
    // writes whole doubles without a decimal point, so the rows can say 150x20.
    std::ostringstream text;
    text << rect.left << "," << rect.top << " " << rect.width() << "x" << rect.height();
    return text.str();
}

// Turns a position and size into the edges that Rect stores: at(10, 20, 150, 20) has its right
// edge at 160 and its bottom at 40.
QvCore::Rect at(double x, double y, double width, double height) {
    return QvCore::Rect{x, y, x + width, y + height};
}

// The title layout a row asks for, as the element kinds build their default one.
struct Layout {
    // The rows fill this struct by position and leave the rest at these defaults, so {} means a
    // title before the content, centred vertically, 10 apart. A field inserted in the middle would
    // shift the values of every longer row.
    int hAlign = kAlignBefore;
    int vAlign = kAlignCenter;
    // Zero sizes the title by its text; a count such as 10 reserves the width of that many
    // characters, 10 * 7 = 70, whatever the text is.
    int characters = 0;
    int justify = 0;
    double margin = 0;
    int spacing = 10;
    // Zero names no truncation style, yet a title that is too wide is still shortened:
    // truncateTitle then receives mode 1.
    int truncate = 0;
};

// Holds one element and the widget built over it. Each makeWidget call replaces both, so a test
// can run many rows, and TearDown checks that nothing outlives the test.
class TitleLayoutManagerTest : public ToolkitFixture {
protected:
    void TearDown() override {
        // The widget was built on a reference to the element, so it must go before the element is
        // released.
        mWidget.reset();
        if (mElement) mElement->release();
        mElement = nullptr;
        ToolkitFixture::TearDown();
        // Counted after the widget, the element and the fixture are gone; an instance still alive
        // here means that a reference was not given back.
        EXPECT_EQ(ImageElement::getInstanceCount(), 0);
        EXPECT_EQ(TitleLayout::getInstanceCount(), 0);
    }

    // A new titled widget over a new image element with the layout; text and frame set.
    TitledWidget& makeWidget(int kind, const Layout& layout, const char* title, double frameWidth,
                             double frameHeight, bool leftToRight = true) {
        // Same order as in TearDown: the previous widget first, then its element. References
        // returned by earlier calls end here.
        mWidget.reset();
        if (mElement) mElement->release();
        mElement = new ImageElement(nullptr, "image");
        QvCore::Variant value;
        // The new layout is handed to the variant and not released here; the instance count in
        // TearDown would show a leftover reference. The one margin value is used for all four
        // sides.
        value.adoptLiveObject(new TitleLayout(
            layout.hAlign, layout.vAlign, layout.characters, layout.justify,
            QvCore::Rect{layout.margin, layout.margin, layout.margin, layout.margin},
            layout.spacing, layout.truncate));
        // A result of 0 means that the element accepted the layout. Without it the rows would
        // measure the default layout instead of their own.
        EXPECT_EQ(mElement->put(kWzProperty_TitleLayout, value), 0);
        mWidget = std::make_unique<TitledWidget>(*mElement, kind);
        mWidget->setLayoutDirection(leftToRight);
        // Attached with no placement flags; the test of the flags attaches the same widget a
        // second time with its own.
        manager().attachWidget(mWidget.get(), 0);
        manager().setFrameSize(frameWidth, frameHeight);
        manager().setTitleText(title);
        // The reference is good until the next makeWidget call or TearDown destroys the widget.
        return *mWidget;
    }
    // Gives the widget as its layout manager base, so the tests call the manager's own methods. It
    // needs a widget, so makeWidget has to come first.
    TitleLayoutManager& manager() { return *mWidget; }
    ElementBase& element() { return *mElement; }

    // The two rectangles relative to the bounds' origin (for kUnplaced, as they are).
    std::string rects(const QvCore::Rect& bounds, int kind) {
        QvCore::Rect title, content;
        manager().getTitleLabelRect(title);
        manager().getContentAreaRect(content);
        // The other kinds report rectangles that include the bounds' origin, so it is subtracted
        // here. For kUnplaced they are already relative: in bounds at 10,20 the centred title is
        // reported at 10,5.
        if (kind != TitleLayoutManager::kUnplaced) {
            title.moveBy(-bounds.left, -bounds.top);
            content.moveBy(-bounds.left, -bounds.top);
        }
        return "title " + box(title) + " content " + box(content);
    }

private:
    ElementBase* mElement = nullptr;
    std::unique_ptr<TitledWidget> mWidget;
};

constexpr int kBoth = TitleLayoutManager::kTitleAndContent;
constexpr int kTitle = TitleLayoutManager::kTitleOnly;
constexpr int kNone = TitleLayoutManager::kUnplaced;

// Sets each widget to exactly its total size, so nothing has to be shared out. Beside each other
// the widths add up, 40 + 10 + 100 = 150, and the larger height counts; above or below the heights
// add up, 10 + 10 + 20 = 40. Over the content, the larger of each counts.
TEST_F(TitleLayoutManagerTest, TitlePlacementAndTotalSizes) {
    struct Case {
        const char* what;
        int kind;
        Layout layout;
        const char* title; // 5 wide per character, 10 high
        double frameWidth, frameHeight;
        bool leftToRight;
        double baseline; // of the content
        // Margins count on both sides: with margins of 4 and spacing of 6 the width is 4 + 40 + 6
        // + 100 + 4 = 154 and the height 4 + 20 + 4 = 28. Spacing drops out when the title or the
        // content is empty, so no title with margins of 3 gives 106x26.
        const char* total;
        const char* placed; // in bounds of the total size
    };
    // Eight characters at 5 each, hence the 40 in the expected widths.
    const char* const kTitle40 = "ABCDEFGH";
    // clang-format off
    const Case kCases[] = {
        {"beside, before, left to right", kBoth, {}, kTitle40, 100, 20, true, 0, "150x20", "title 0,5 40x10 content 50,0 100x20"},
        {"beside, before, right to left", kBoth, {}, kTitle40, 100, 20, false, 0, "150x20", "title 110,5 40x10 content 0,0 100x20"},
        {"beside, after", kBoth, {kAlignAfter}, kTitle40, 100, 20, true, 0, "150x20", "title 110,5 40x10 content 0,0 100x20"},
        {"beside, right to left, left", kBoth, {kAlignLeft}, kTitle40, 100, 20, false, 0, "150x20", "title 0,5 40x10 content 50,0 100x20"},
        {"beside, top", kBoth, {kAlignLeft, kAlignTop}, kTitle40, 100, 20, true, 0, "150x20", "title 0,0 40x10 content 50,0 100x20"},
        {"beside, bottom", kBoth, {kAlignLeft, kAlignBottom}, kTitle40, 100, 20, true, 0, "150x20", "title 0,10 40x10 content 50,0 100x20"},
        {"beside, on the content's baseline", kBoth, {}, kTitle40, 100, 20, true, 15, "150x20", "title 0,7 40x10 content 50,0 100x20"},
        {"beside, a title taller than the content", kBoth, {}, kTitle40, 100, 6, true, 0, "150x10", "title 0,0 40x10 content 50,2 100x6"},
        {"beside, margins and spacing", kBoth, {kAlignBefore, kAlignCenter, 0, 0, 4, 6}, kTitle40, 100, 20, true, 0, "154x28", "title 4,9 40x10 content 50,4 100x20"},
        {"beside, the platform's spacing", kBoth, {kAlignBefore, kAlignCenter, 0, 0, 0, TitleLayout::kPlatformSpacing}, kTitle40, 100, 20, true, 0, "150x20", "title 0,5 40x10 content 50,0 100x20"},
        {"an icon's title within margins of 6", kBoth, {kAlignBefore, kAlignCenter, 0, 0, 6}, "Open", 16, 12, true, 0, "58x24", "title 6,7 20x10 content 36,6 16x12"},
        {"sized for 10 characters", kBoth, {kAlignBefore, kAlignCenter, 10}, kTitle40, 100, 20, true, 0, "180x20", "title 0,5 70x10 content 80,0 100x20"},
        {"above", kBoth, {kAlignCenter, kAlignTop}, kTitle40, 100, 20, true, 0, "100x40", "title 30,0 40x10 content 0,20 100x20"},
        {"below", kBoth, {kAlignCenter, kAlignBottom}, kTitle40, 100, 20, true, 0, "100x40", "title 30,30 40x10 content 0,0 100x20"},
        {"above a narrower content", kBoth, {kAlignCenter, kAlignTop}, kTitle40, 30, 20, true, 0, "40x40", "title 0,0 40x10 content 5,20 30x20"},
        {"over", kBoth, {kAlignCenter, kAlignCenter}, kTitle40, 100, 20, true, 0, "100x20", "title 30,5 40x10 content 0,0 100x20"},
        {"over a smaller content", kBoth, {kAlignCenter, kAlignCenter}, kTitle40, 20, 4, true, 0, "40x10", "title 0,0 40x10 content 10,3 20x4"},
        {"no title", kBoth, {kAlignBefore, kAlignCenter, 0, 0, 3}, "", 100, 20, true, 0, "106x26", "title 0,0 0x0 content 3,3 100x20"},
        {"only a title", kTitle, {}, kTitle40, 100, 20, true, 0, "40x10", "title 0,0 40x10 content 0,0 100x20"},
        {"no content", kBoth, {kAlignBefore, kAlignCenter, 0, 0, 2}, kTitle40, 0, 0, true, 0, "44x14", "title 2,2 40x10 content 0,0 0x0"},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        makeWidget(c.kind, c.layout, c.title, c.frameWidth, c.frameHeight, c.leftToRight);
        // Zero leaves the vertical placement to the layout's alignment; only the row with 15 lines
        // the title up by baseline.
        manager().setContentBaseline(c.baseline);
        double width = 0, height = 0;
        manager().getTotalSize(width, height);
        // The rectangle starts at the origin, so its text begins with "0,0 ", and skipping those
        // four characters leaves only the size.
        EXPECT_EQ(box(at(0, 0, width, height)).substr(4), c.total);
        // The bounds lie away from the origin, so a rectangle computed without their offset would
        // show up in the comparison.
        const QvCore::Rect bounds = at(10, 20, width, height);
        manager().setBounds(bounds);
        EXPECT_EQ(rects(bounds, c.kind), c.placed);
        EXPECT_EQ(manager().hasTitle(), *c.title != '\0');
    }
}

// Gives bounds other than the total size, which is 150x20 for the default layout. At 180 wide the
// content grows by 30 to 130. At 130 the title shrinks by 20 to 20. At 100 the title gives its
// whole 40 and the content the remaining 10, ending at 90.
TEST_F(TitleLayoutManagerTest, OtherBoundsAreSharedBetweenTitleAndContent) {
    struct Case {
        const char* what;
        // The kind decides who takes spare room: the content for kBoth, the title for kTitle. For
        // kNone neither grows and the spare room is split: 170 - 150 = 20 leaves 10 on each side,
        // so the title starts at 10 and the content at 60.
        int kind;
        Layout layout;
        const char* title;
        double frameWidth, frameHeight;
        // With the title above, the title keeps its 40 when the width drops to 80, because only
        // the content spans the width: it narrows to 80 and the title is centred at (80 - 40) / 2
        // = 20.
        double width, height; // of the bounds
        const char* placed;
    };
    // clang-format off
    const Case kCases[] = {
        {"wider: the content takes it", kBoth, {}, "ABCDEFGH", 100, 20, 180, 20, "title 0,5 40x10 content 50,0 130x20"},
        {"wider: the title takes it", kTitle, {}, "ABCDEFGH", 100, 20, 70, 10, "title 0,0 70x10 content 0,0 100x20"},
        {"wider: neither, both centred", kNone, {}, "ABCDEFGH", 100, 20, 170, 20, "title 10,5 40x10 content 60,0 100x20"},
        {"taller: the content takes it", kBoth, {}, "ABCDEFGH", 100, 20, 150, 30, "title 0,10 40x10 content 50,0 100x30"},
        {"narrower: the title gives first", kBoth, {}, "ABCDEFGH", 100, 20, 130, 20, "title 0,5 20x10 content 30,0 100x20"},
        {"narrower than the title: the content gives the rest", kBoth, {}, "ABCDEFGH", 100, 20, 100, 20, "title 0,0 0x10 content 0,0 90x20"},
        {"squeezed to a few pixels", kBoth, {kAlignBefore, kAlignCenter, 0, 0, 6}, "Open", 16, 12, 5, 24, "title 0,0 0x10 content 6,6 0x12"},
        {"above: narrower", kBoth, {kAlignCenter, kAlignTop}, "ABCDEFGH", 100, 20, 80, 40, "title 20,0 40x10 content 0,20 80x20"},
        {"above: taller", kBoth, {kAlignCenter, kAlignTop}, "ABCDEFGH", 100, 20, 100, 50, "title 30,0 40x10 content 0,20 100x30"},
        {"a content never measured takes its frame from the bounds", kBoth, {}, "ABCD", 0, 0, 60, 30, "title 0,10 20x10 content 30,5 30x20"},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        makeWidget(c.kind, c.layout, c.title, c.frameWidth, c.frameHeight);
        const QvCore::Rect bounds = at(10, 20, c.width, c.height);
        manager().setBounds(bounds);
        EXPECT_EQ(rects(bounds, c.kind), c.placed);
    }
}

// At 180 the content has grown from 100 to 130. Going to 160 takes the 20 from that growth,
// leaving 110, and the title keeps its full 40. Had the title given first, it would be 20 wide.
TEST_F(TitleLayoutManagerTest, ContentsGiveBackWhatTheyGrewBeforeTheTitleGives) {
    makeWidget(kBoth, {}, "ABCDEFGH", 100, 20);
    const QvCore::Rect wide = at(0, 0, 180, 20), narrower = at(0, 0, 160, 20);
    manager().setBounds(wide);
    manager().setBounds(narrower);
    EXPECT_EQ(rects(narrower, kBoth), "title 0,5 40x10 content 50,0 110x20");
}

// The second shrink starts from a content of 90, already less than its frame of 100, so there is
// no growth to give back. Treating the difference of -10 as something to give would widen the
// content.
TEST_F(TitleLayoutManagerTest, AContentBelowItsFrameGivesNothingBack) {
    makeWidget(kBoth, {}, "ABCDEFGH", 100, 20);
    manager().setBounds(at(0, 0, 100, 20)); // the title gave all, the content 10
    const QvCore::Rect smaller = at(0, 0, 95, 20);
    manager().setBounds(smaller);
    EXPECT_EQ(rects(smaller, kBoth), "title 0,0 0x10 content 0,0 90x20")
        << "the content must not grow while the bounds shrink";
}

// Counts the placement calls that a setBounds makes: two by default, and one fewer for each part
// that a flag keeps in place.
TEST_F(TitleLayoutManagerTest, PlacementFlagsKeepTheLabelOrTheContent) {
    struct Case {
        int kind;
        int flags;
        std::size_t placements;
    };
    // clang-format off
    const Case kCases[] = {
        {kBoth, 0, 2},
        {kBoth, TitleLayoutManager::kKeepTitleLabel, 1},
        {kBoth, TitleLayoutManager::kKeepContent, 1},
        {kNone, 0, 0},
        {kNone, TitleLayoutManager::kKeepTitleLabel, 1},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " flags " << c.flags);
        TitledWidget& widget = makeWidget(c.kind, {}, "ABCDEFGH", 100, 20);
        // Attaching again replaces the zero flags that makeWidget passed.
        manager().attachWidget(&widget, c.flags);
        // Flags other than zero read back unchanged. Zero reads back as 0 for kBoth but as 6 for
        // kNone, which then places neither part; an explicit flag on kNone takes the place of that
        // default, so one part is placed.
        EXPECT_EQ(manager().getPlacementFlags(), c.flags != 0 ? c.flags : c.kind == kNone ? 6 : 0);
        manager().setBounds(at(10, 20, 150, 20));
        EXPECT_EQ(widget.placed.size(), c.placements);
    }
    TitledWidget& widget = makeWidget(kBoth, {}, "ABCDEFGH", 100, 20);
    manager().setBounds(at(10, 20, 150, 20));
    ASSERT_EQ(widget.placed.size(), 2u);
    // The widget receives rectangles with the bounds' origin included: the content starts at 10 +
    // 40 + 10 = 60, and the title is centred at 20 + (20 - 10) / 2 = 25.
    EXPECT_EQ(box(widget.placed[0]), "60,20 100x20") << "the content first";
    EXPECT_EQ(box(widget.placed[1]), "10,25 40x10");
}

TEST_F(TitleLayoutManagerTest, TheWidgetRectIsTheMeasuredSizeUntilBoundsAreSet) {
    makeWidget(kBoth, {}, "ABCDEFGH", 100, 20);
    QvCore::Rect rect;
    // No bounds have been set yet, so the rectangle lies at the origin with the total size.
    manager().getWidgetRect(rect);
    EXPECT_EQ(box(rect), "0,0 150x20");
    // Grows the content to 170 - 40 - 10 = 120 by 30; the next measurement starts from this size
    // and not from the frame of 100x20.
    manager().setBounds(at(10, 20, 170, 30));
    manager().getWidgetRect(rect);
    EXPECT_EQ(box(rect), "10,20 170x30");
    // A longer title is measured again with the content as it was laid out.
    manager().setTitleText("ABCDEFGHIJ");
    manager().getWidgetRect(rect);
    EXPECT_EQ(box(rect), "10,20 180x30");
    EXPECT_EQ(rects(rect, kBoth), "title 0,10 50x10 content 60,0 120x30");
}

// A frame of 80 would need only 40 + 10 + 80 = 130 of the 150, so the bounds are kept and the
// content takes the spare 20, which brings it back to 100.
TEST_F(TitleLayoutManagerTest, ASmallerFrameInsideTheBoundsLaysTheTitleOutAgain) {
    TitledWidget& widget = makeWidget(kBoth, {}, "ABCDEFGH", 100, 20);
    const QvCore::Rect bounds = at(0, 0, 150, 20);
    manager().setBounds(bounds);
    // Drops the placements made by setBounds, so the count below covers only those that
    // setFrameSize causes.
    widget.placed.clear();
    manager().setFrameSize(80, 20);
    EXPECT_EQ(widget.placed.size(), 2u);
    EXPECT_EQ(rects(bounds, kBoth), "title 0,5 40x10 content 50,0 100x20")
        << "the bounds stay; the content takes them";
}

// Draws at 3,4 and compares the recorded calls, so the x in each row is 3 plus the offset from
// justification. The first rows vary the bounds to make the title's room smaller than its text,
// the later ones reserve 10 characters to make it larger.
TEST_F(TitleLayoutManagerTest, TheTitleIsDrawnShortenedOrJustifiedInItsRoom) {
    struct Case {
        const char* what;
        Layout layout;
        bool leftToRight;
        // The title's room is this width less the spacing of 10 and the content of 100: 130 leaves
        // 20, 132 leaves 22 and 135 leaves 25. With 10 characters reserved, 180 leaves 70 for a
        // text of 40, so the spare 30 moves a centred title by 15 to x 18 and a right-justified
        // one by 30 to x 33.
        double width; // of the bounds; the title's room follows from it
        // 1 draws the title enabled and 0 disabled, which the widget's text colour shows as red 0
        // or 0.5.
        int state;
        bool mnemonic;
        const char* truncation; // "WIDTH mode MODE", "" for none
        const char* drawn;
    };
    // clang-format off
    const Case kCases[] = {
        {"fits its room", {}, true, 150, 1, false, "", "string ABCDEFGH at 3,4 red 0 width 1"},
        {"shortened, truncate 0 as none", {}, true, 130, 1, false, "20 mode 1", "string ABCD at 3,4 red 0 width 1"},
        {"shortened in the middle", {kAlignBefore, kAlignCenter, 0, 0, 0, 10, TitleLayout::kTruncateMiddle}, true, 132, 1, false, "22 mode 3", "string ABCD at 3,4 red 0 width 1"},
        {"shortened at the end", {kAlignBefore, kAlignCenter, 0, 0, 0, 10, TitleLayout::kTruncateEnd}, true, 135, 1, false, "25 mode 2", "string ABCDE at 3,4 red 0 width 1"},
        {"a wider room, left", {kAlignBefore, kAlignCenter, 10, kAlignLeft}, true, 180, 1, false, "", "string ABCDEFGH at 3,4 red 0 width 1"},
        {"a wider room, not justified", {kAlignBefore, kAlignCenter, 10, 0}, true, 180, 1, false, "", "string ABCDEFGH at 3,4 red 0 width 1"},
        {"a wider room, centre", {kAlignBefore, kAlignCenter, 10, kAlignCenter}, true, 180, 1, false, "", "string ABCDEFGH at 18,4 red 0 width 1"},
        {"a wider room, right", {kAlignBefore, kAlignCenter, 10, kAlignRight}, true, 180, 1, false, "", "string ABCDEFGH at 33,4 red 0 width 1"},
        {"a wider room, beginning, left to right", {kAlignBefore, kAlignCenter, 10, kAlignBefore}, true, 180, 1, false, "", "string ABCDEFGH at 3,4 red 0 width 1"},
        {"a wider room, beginning, right to left", {kAlignBefore, kAlignCenter, 10, kAlignBefore}, false, 180, 1, false, "", "string ABCDEFGH at 33,4 red 0 width 1"},
        {"a wider room, end", {kAlignBefore, kAlignCenter, 10, kAlignAfter}, true, 180, 1, false, "", "string ABCDEFGH at 33,4 red 0 width 1"},
        {"disabled", {}, true, 150, 0, false, "", "string ABCDEFGH at 3,4 red 0.5 width 1"},
        {"with a mnemonic", {}, true, 150, 1, true, "", "alternate ABCDEFGH at 3,4 red 0 width 1"},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        TitledWidget& widget = makeWidget(kBoth, c.layout, "ABCDEFGH", 100, 20, c.leftToRight);
        // Set after the widget is built and before drawing; the attribute changes the drawing call
        // to drawStringAlternate but not the position or the text.
        if (c.mnemonic)
            element().setAttributes(element().getAttributes() | TextProperties::kAttrMnemonic);
        manager().setBounds(at(0, 0, c.width, 20));
        manager().drawTitle(3, 4, c.state);
        // A title that fits must not be truncated at all, so an empty log is compared as an empty
        // string.
        EXPECT_EQ(widget.truncations.empty() ? "" : widget.truncations.front(), c.truncation);
        const std::vector<std::string> expected = {"begin", c.drawn, "end"};
        EXPECT_EQ(widget.graphics.calls, expected);
    }
    TitledWidget& widget = makeWidget(kBoth, {}, "", 100, 20);
    manager().setBounds(at(0, 0, 100, 20));
    manager().drawTitle(0, 0, 1);
    EXPECT_TRUE(widget.graphics.calls.empty()) << "an empty title draws nothing";
}

// Builds its widget directly, as makeWidget would put a layout on the element. The manager then
// reports no layout object but still measures 40 + 10 + 100 = 150.
TEST_F(TitleLayoutManagerTest, AnElementWithoutTitleLayoutTakesTheKindsDefault) {
    auto* plain = new TestElement("Custom", "customView");
    {
        // The inner scope destroys the widget before the element it refers to is released below.
        TitledWidget widget(*plain, kBoth);
        TitleLayoutManager& bare = widget;
        bare.attachWidget(&widget, 0);
        EXPECT_EQ(bare.getTitleLayout(), nullptr);
        bare.setFrameSize(100, 20);
        bare.setTitleText("ABCDEFGH");
        double width = 0, height = 0;
        bare.getTotalSize(width, height);
        EXPECT_EQ(width, 150) << "before the content, at the platform's spacing";
        EXPECT_EQ(height, 20);
    }
    plain->release();
}

} // namespace
} // namespace Trelis
