// Ostrel_GraphicsTest.cpp: the drawing bridge's operations on the recording canvas: paths,
// strokes and fills between begin and end, clips, images and strings; nothing outside a draw.
#include "support/EntryObjectFixture.h"
#include "support/RuntimeErrorCode.h"
#include "support/TestDoubles.h"
#include "support/TestElements.h"

#include "core/Ostrel_Graphics.h"
#include "core/Ostrel_TrelisFactory.h"
#include "graphics/UIPath.h"
#include "inkrig/Inkrig.h"
#include "widgets/IFrameWidget.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Trelis {

namespace {

using Kind = inkrig::DrawOp::Kind;
using Segment = inkrig::PathSegment;
using Point = inkrig::PointT<float>;

// A widget whose custom draw is in progress while context is set.
class DrawingWidget : public IFrameWidget {
public:
    explicit DrawingWidget(ElementBase& element) : IFrameWidget(element) {}
    inkrig::Inkrig* drawContext() override { return context; }
    inkrig::Inkrig* context = nullptr;
};

// A segment list as a path holds it: pointers to segments that outlive the list.
class Segments {
public:
    Segments(std::initializer_list<PathSegment> segments) : mSegments(segments) {
        // Takes the addresses only after the vector is filled, since later growth would move the
        // elements.
        for (PathSegment& segment : mSegments)
            mList.append(&segment);
    }
    const QvCore::SimpleArray& list() const { return mList; }

private:
    std::vector<PathSegment> mSegments;
    QvCore::SimpleArray mList;
};

// Gives each test a bridge attached to a widget whose canvas records its operations. Tests draw
// through graphics(), then read ops() or kinds(); setting the widget's context to null ends the
// draw.
class DrawingBridge : public EntryObjectFixture {
protected:
    // The element comes before the widget, which takes a reference to it. The bridge is attached
    // while the widget still has no context, so it has to ask for the context when it draws and
    // cannot keep one from initialize.
    void SetUp() override {
        EntryObjectFixture::SetUp();
        startTrelis();
        mElement = new BareElement("Custom");
        mWidget = std::make_unique<DrawingWidget>(*mElement);
        mGraphics.initialize(*mWidget);
        mSupplier.reset(inkrig::NewOSSupplier());
        mContext = std::make_unique<inkrig::Inkrig>(mSupplier.get(), &mDrawing);
        mWidget->context = mContext.get();
    }
    // The widget goes before the element it was built on, and both before the base fixture ends.
    void TearDown() override {
        mWidget.reset();
        mElement->release();
        EntryObjectFixture::TearDown();
    }

    Ostrel_Graphics& graphics() { return mGraphics; }
    DrawingWidget& widget() { return *mWidget; }
    const std::vector<inkrig::DrawOp>& ops() const { return mDrawing.GetOps(); }
    std::vector<Kind> kinds() const {
        std::vector<Kind> result;
        for (const inkrig::DrawOp& op : ops())
            result.push_back(op.kind);
        return result;
    }

private:
    BareElement* mElement = nullptr;
    std::unique_ptr<DrawingWidget> mWidget;
    Ostrel_Graphics mGraphics;
    std::unique_ptr<inkrig::SupplierInterface> mSupplier;
    inkrig::DrawingInterface mDrawing;
    // Declared last and so destroyed first, before the supplier and the drawing that it was given
    // pointers to.
    std::unique_ptr<inkrig::Inkrig> mContext;
};

const UIWidgetGraphicsInterface::Pen kRedPen{true, {1, 0, 0, 1}, -1, 2.5};
// A theme colour without its flag still draws with the colour field.
const UIWidgetGraphicsInterface::Brush kGreenBrush{false, {0, 1, 0, 0.5f}, 234};

// Carries alpha along, so the brush's 0.5 has to reach the canvas as it is.
inkrig::ColorRGBA hostColor(const UIWidgetGraphicsInterface::Color& color) {
    return {color.red, color.green, color.blue, color.alpha};
}

} // namespace

TEST_F(DrawingBridge, StrokesAndFillsBetweenBeginAndEnd) {
    const Segments path = {
        {PathSegment::kMove, {1, 2}}, {PathSegment::kLine, {3, 4}}, {PathSegment::kClose, {}}};
    graphics().strokePath(path.list(), kRedPen);
    graphics().fillPath(path.list(), kGreenBrush);
    // Stroke and fill each bring their own begin and end. The assertion also guards the indexes 1
    // and 4 used below.
    ASSERT_EQ(kinds(), (std::vector<Kind>{Kind::kBegin, Kind::kStrokePath, Kind::kEnd, Kind::kBegin,
                                          Kind::kFillPath, Kind::kEnd}));
    const inkrig::DrawOp& stroke = ops()[1];
    ASSERT_EQ(stroke.segments.size(), 3u);
    EXPECT_EQ(stroke.segments[1].kind, Segment::kLineTo);
    EXPECT_EQ(stroke.segments[1].points[0], (Point{3, 4}));
    EXPECT_EQ(stroke.segments[2].kind, Segment::kClose);
    EXPECT_EQ(stroke.color, hostColor(kRedPen.color));
    EXPECT_EQ(stroke.lineWidth, 2.5f);
    const inkrig::DrawOp& fill = ops()[4];
    EXPECT_EQ(fill.color, hostColor(kGreenBrush.color));
    EXPECT_EQ(fill.mode, 1);
}

TEST_F(DrawingBridge, RectanglesAndEllipsesBecomeHostSegments) {
    // The circle becomes four cubic arcs, each control point lying k = 5.522848 from its arc's end
    // along the tangent. From (0, 10) to (10, 0) the control points are (0, 4.477152) and
    // (4.477152, 0).
    const float k = 10 * 0.5522848f; // a circle of radius 10 around (10, 10)
    struct Case {
        const char* name;
        PathSegment segment;
        std::vector<Segment> expected;
    };
    // clang-format off
    const Case kCases[] = {
        {"rectangle", {PathSegment::kRect, {1, 2, 30, 40}},
         {{Segment::kRect, {{1, 2}, {30, 40}}}}},
        {"circle", {PathSegment::kEllipse, {0, 0, 20, 20}},
         {{Segment::kMoveTo, {{0, 10}}},
          {Segment::kCubicTo, {{0, 10 - k}, {10 - k, 0}, {10, 0}}},
          {Segment::kCubicTo, {{10 + k, 0}, {20, 10 - k}, {20, 10}}},
          {Segment::kCubicTo, {{20, 10 + k}, {10 + k, 20}, {10, 20}}},
          {Segment::kCubicTo, {{10 - k, 20}, {0, 10 + k}, {0, 10}}}}},
    };
    // clang-format on
    std::unique_ptr<inkrig::SupplierInterface> supplier(inkrig::NewOSSupplier());
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const inkrig::PathP path = supplier->NewPath();
        // The temporary Segments lives to the end of this full expression, so its pointers stay
        // valid during the call.
        Ostrel_Graphics::buildHostPath(Segments{c.segment}.list(), *path);
        const std::vector<Segment>& built = path->GetSegments();
        // Ends the test on a different length, because the loop indexes both lists with the same
        // i.
        ASSERT_EQ(built.size(), c.expected.size());
        for (std::size_t i = 0; i < built.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(built[i].kind, c.expected[i].kind);
            for (int p = 0; p < 3; ++p)
                EXPECT_EQ(built[i].points[p], c.expected[i].points[p]) << "point " << p;
        }
    }
}

TEST_F(DrawingBridge, ABadSegmentDrawsNothingAndLeavesTheCanvasBalanced) {
    // The valid move comes first, so the failure arises in the middle of the path. The empty
    // record then shows that the segments are checked before begin is issued; otherwise a begin
    // without its end would remain.
    const Segments path = {{PathSegment::kMove, {1, 2}}, {7, {}}};
    EXPECT_EQ(codeOf([&] { graphics().strokePath(path.list(), kRedPen); }), -36);
    EXPECT_EQ(codeOf([&] { graphics().fillPath(path.list(), kGreenBrush); }), -36);
    EXPECT_TRUE(ops().empty());
}

TEST_F(DrawingBridge, ClipsToTheRectangleWithoutBeginAndEnd) {
    graphics().clipToRect(QvCore::Rect{1, 2, 11, 22});
    ASSERT_EQ(kinds(), std::vector<Kind>{Kind::kClipPath});
    ASSERT_EQ(ops()[0].segments.size(), 1u);
    EXPECT_EQ(ops()[0].segments[0].kind, Segment::kRect);
    // The rectangle passed in holds edges, the host segment origin and size: 11 - 1 = 10 and 22 -
    // 2 = 20.
    EXPECT_EQ(ops()[0].segments[0].points[1], (Point{10, 20}));
    EXPECT_EQ(ops()[0].mode, 1);
}

TEST_F(DrawingBridge, DrawsTheNormalImageOfAPlatformImage) {
    // The length is given because the data holds NULs; without it the string would end after 8
    // bytes.
    const std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x30\0\0\0\x10\x08\x06\0\0\0", 29);
    QvCore::String data;
    // Reading as unsigned char turns byte 0x89 into the code unit 0x0089; a signed char would be
    // sign-extended to 0xFF89.
    for (unsigned char byte : png)
        data += static_cast<char16_t>(byte);
    Ostrel_TrelisFactory& factory = *Ostrel_TrelisFactory::getPlatformInstance();
    UIImage* image = factory.newImage({QvCore::Variant(data)});
    auto* other = new TestImage(QvCore::Array{QvCore::Variant(data)}); // no host images
    graphics().drawImage(image, 2, 5, 6, 30, 40);
    // Neither an image of another class nor a null one records anything, so one operation remains
    // from three calls.
    graphics().drawImage(other, 0, 5, 6, 30, 40);
    graphics().drawImage(nullptr, 0, 5, 6, 30, 40);
    ASSERT_EQ(kinds(), std::vector<Kind>{Kind::kDrawImage});
    const inkrig::DrawOp& drawn = ops()[0];
    EXPECT_EQ(drawn.rect, (inkrig::RectT<float>{5, 6, 30, 40}));
    // The image's own size, independent of the 30 by 40 it is drawn into.
    EXPECT_EQ(drawn.imageWidth, 48);
    EXPECT_EQ(drawn.imageHeight, 16);
    EXPECT_EQ(drawn.flag, 0);
    EXPECT_EQ(drawn.opacity, 1.0f);
    other->release();
    image->release();
}

TEST_F(DrawingBridge, DrawsStringsInTheInterfaceFontOneRunWide) {
    // Name and size differ from those expected below, so a bridge that used this font would fail
    // the test.
    auto* font = new TestFont("Courier", "", 30);
    graphics().drawString("Hi\nyou", kRedPen, 3, 4, font);
    font->release();
    ASSERT_EQ(kinds(), (std::vector<Kind>{Kind::kBegin, Kind::kDrawString, Kind::kEnd}));
    const inkrig::DrawOp& drawn = ops()[1];
    EXPECT_EQ(drawn.text, u"Hi\nyou");
    EXPECT_EQ(drawn.fontName, u"Mox Interface");
    EXPECT_EQ(drawn.fontSize, 11);
    // Six code units of 5.5, one line of 11.
    EXPECT_EQ(drawn.rect, (inkrig::RectT<float>{3, 4, 33, 11}));
    EXPECT_EQ(drawn.color, hostColor(kRedPen.color));
    EXPECT_EQ(drawn.alignment, 0);
    EXPECT_EQ(drawn.truncation, 2);
}

TEST_F(DrawingBridge, DrawsNothingOutsideACustomDraw) {
    // An unknown kind makes the path building throw, so code 0 shows that the missing context ends
    // the call before the segments are looked at.
    const Segments bad = {{9, {}}};
    const std::function<void(Ostrel_Graphics&)> kOperations[] = {
        [&](Ostrel_Graphics& g) { g.strokePath(bad.list(), kRedPen); },
        [&](Ostrel_Graphics& g) { g.fillPath(bad.list(), kGreenBrush); },
        [](Ostrel_Graphics& g) {
            g.clipToRect(QvCore::Rect{0, 0, 5, 5});
        },
        [](Ostrel_Graphics& g) { g.drawString("text", kRedPen, 0, 0, nullptr); },
    };
    // Never initialized, so it has no widget to ask; graphics() has a widget, but one without a
    // context.
    Ostrel_Graphics unattached;
    widget().context = nullptr;
    for (const auto& operation : kOperations) {
        EXPECT_EQ(codeOf([&] { operation(graphics()); }), 0);
        EXPECT_EQ(codeOf([&] { operation(unattached); }), 0);
    }
    EXPECT_TRUE(ops().empty());
}

} // namespace Trelis
