// UIGraphicsDrawingTest.cpp: drawing through the graphics object: only inside "onDraw", what
// reaches the drawing interface, the draw state argument, and the draw depth on every way out.
#include "GraphicsFixture.h"

#include "model/ErrorCodes.h"
#include "model/RuntimeError.h"
#include "qvcore/ErrorCodes.h"
#include "qvcore/ScriptObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>

namespace Trelis {
namespace {

using QvCore::Array;
using QvCore::Variant;

// Two host functions, drawDepth() and redraw(), let a script handler look at the draw or start
// another one while it is running. Both act on whatever `target` points at when they are called,
// so target and targetWidget are moved together: to the fixture's button in SetUp(), to a new
// element in newTarget(). A test installs an onDraw handler, calls draw(), then checks the
// returned code, the widget's drawLog() and the depth left behind.
class GraphicsDrawing : public GraphicsFixture {
protected:
    void SetUp() override {
        GraphicsFixture::SetUp();
        target = button;
        targetWidget = &widgetOf(*button);
        // The lambda captures this, not the element, so after newTarget() it reports the depth of
        // the new target.
        engine->defineFunction("drawDepth", [this](const Array&, Variant& result, QvCore::Error*) {
            result = graphicsOf(*target).getDrawDepth();
            return 0;
        });
        // The inner draw's code travels as the script value while the function itself returns 0,
        // so a failing inner draw does not raise an error in the handler.
        engine->defineFunction("redraw", [this](const Array&, Variant& result, QvCore::Error*) {
            result = draw(*target);
            return 0;
        });
    }

    // A new drawing element under the panel, the script's `target`.
    void newTarget() {
        // Earlier targets stay under the panel; what moves on is the two pointers and the script's
        // global.
        target = panel->addTestChild("Button", kDrawing);
        targetWidget = new GraphicsWidget(*target);
        // Attaching the widget is what gives the element its graphics object, so this comes before
        // any script or handler uses target.graphics.
        target->attachWidget(targetWidget);
        engine->putGlobal("target", Variant(target));
    }

    // A C++ handler for the target's onDraw.
    void setNativeHandler(std::function<void()> body) {
        // The body is captured by copy because the handler runs later, during draw(), when the
        // parameter of this method is gone.
        auto* handler = new QvCore::NativeFunction(
            [body](const Variant&, const Array&, Variant&, QvCore::Error*) {
                body();
                return 0;
            });
        target->put("onDraw", Variant(handler));
        // Gives back the reference from new; from here the element's onDraw property keeps the
        // handler alive.
        handler->release();
    }

    // What the target's widget was asked to draw, also once the element let it go.
    std::string drawLog() { return targetWidget->surface.log(); }

    TestElement* target = nullptr;
    GraphicsWidget* targetWidget = nullptr;
};

// The calls lack arguments or pass unsuitable ones, yet all answer 32. Inside a handler,
// drawString('x', pen, 0) answers 20 and fillPath(pen) answers 47, so getting 32 here shows that
// the test for a running draw comes before the argument checks.
TEST_F(GraphicsDrawing, DrawingOutsideOnDrawFailsBeforeItsArgumentsAreRead) {
    const char* const kCalls[] = {
        "g.fillPath()",       "g.strokePath(5)", "g.drawFocusRing()",
        "g.drawImage(image)", "g.drawString()",  "g.drawOSControl()",
    };
    run("var g = button.graphics;");
    for (const char* call : kCalls) {
        SCOPED_TRACE(call);
        EXPECT_EQ(run(std::string("codeOf(function () { ") + call + "; })"), "32");
    }
    // Not even beginDraw was reached.
    EXPECT_EQ(drawLog(), "");
}

// The path begun with moveTo(1, 1) before the draw must not leak into it. The handler therefore
// reads currentPoint before its own first moveTo, and stores the code in `fresh` for the check
// after the draw.
TEST_F(GraphicsDrawing, HandlerDrawsPathsTextsImagesAndRingsOnAFreshPath) {
    run("button.graphics.moveTo(1, 1);"
        "button.onDraw = function (state) {"
        "  var g = this.graphics;"
        "  fresh = codeOf(function () { g.currentPoint; });"
        "  depth = drawDepth();"
        "  g.moveTo(0, 0); g.lineTo(10, 10);"
        "  g.strokePath(g.newPen(0, [1, 0, 0], 2));"
        "  g.rectPath(1, 2, 3, 4);"
        "  var kept = g.currentPath;"
        "  g.newPath();"
        "  g.fillPath(g.newBrush(0, [0, 1, 0]), kept);"
        "  g.drawString('Hi', g.newPen(0, [0, 0, 1], 1), 5, 6);"
        "  g.drawString('Ho', g.newPen(0, [0, 0, 1], 1), 7, 8, measuringFont);"
        "  g.drawImage(image, 1, 2);"
        "  g.drawImage(image, 1, 2, 30, 40);"
        "  g.drawFocusRing(1, 2, 10, 20);"
        "  g.drawOSControl();"
        "  g.moveTo(3, 3);"
        "};");
    EXPECT_EQ(draw(*button), 0);
    // Some values are derived on the way: a colour of three parts gains alpha 1; rectPath closes
    // the open line first, hence "close" before "rect"; drawImage without a size uses the image's
    // 16 by 12; drawFocusRing(1, 2, 10, 20) arrives as edges, 1 + 10 = 11 and 2 + 20 = 22. The
    // path in `kept` survives newPath() and is still the one filled.
    EXPECT_EQ(drawLog(), "beginDraw; "
                         "strokePath move 0 0, line 10 10 pen 1 0 0 1 width 2; "
                         "fillPath move 0 0, line 10 10, close, rect 1 2 3 4 brush 0 1 0 1; "
                         "drawString 'Hi' pen 0 0 1 1 at 5 6 font none; "
                         "drawString 'Ho' pen 0 0 1 1 at 7 8 font Measured; "
                         "drawImage state 0 at 1 2 size 16 12; "
                         "drawImage state 0 at 1 2 size 30 40; "
                         "drawFocusRing 1 2 11 22; "
                         "drawOSControl; "
                         "endDraw");
    // The 2 is the code of currentPoint on a path without a point, the 1 is the depth inside a
    // single draw.
    EXPECT_EQ(run("fresh + ' ' + depth"), "2 1") << "the path built before was replaced";
    EXPECT_EQ(run("codeOf(function () { button.graphics.currentPoint; })"), "2")
        << "and the one built inside too";
    EXPECT_EQ(graphicsOf(*button).getDrawDepth(), 0);
}

// codeOf catches each failure inside the handler, so the draw itself succeeds with 0. A missing
// argument gives 20, as for drawImage with a width but no height; a value of the wrong kind gives
// 47, as for a pen passed where a brush is needed.
TEST_F(GraphicsDrawing, FailedDrawingCallsDrawNothing) {
    run("button.onDraw = function () {"
        "  var g = this.graphics, brush = g.newBrush(0, [0, 0, 0]), pen = g.newPen(0, [0, 0, 0], "
        "1);"
        "  codes = ["
        "    codeOf(function () { g.drawImage(image, 0, 0, 20); }),"
        "    codeOf(function () { g.drawImage(5, 0, 0); }),"
        "    codeOf(function () { g.fillPath(pen); }),"
        "    codeOf(function () { g.fillPath(brush, 5); }),"
        "    codeOf(function () { g.strokePath(brush); }),"
        "    codeOf(function () { g.drawString('x', brush, 0, 0); }),"
        "    codeOf(function () { g.drawString('x', pen, 0); }),"
        "    codeOf(function () { g.drawString('x', pen, 0, 0, 'Tahoma'); }),"
        "    codeOf(function () { g.drawFocusRing(0, 0, 1); })"
        "  ].join(' ');"
        "};");
    EXPECT_EQ(draw(*button), 0);
    EXPECT_EQ(run("codes"), "20 47 47 47 47 47 20 47 20");
    EXPECT_EQ(drawLog(), "beginDraw; endDraw");
}

TEST_F(GraphicsDrawing, DrawStateTellsPointerFocusModifiersAndLocks) {
    using Flags = DrawStateObject::Flags;
    struct Case {
        const char* name;
        // Filled in the order mouse over, left, middle, right, focus: {true, true, false, false,
        // true} becomes the leading digits 11001.
        Flags flags;
        // Modifiers and modes are separate bit masks, so several keys are combined with |. Shift
        // with control sets digits six and seven; kAlt alone sets both nine and ten.
        unsigned modifiers;
        unsigned modes;
        const char* expected; // mouse, left, middle, right, focus, shift, ctrl, cmd, opt, alt,
                              // num lock, caps lock
    };
    // clang-format off: one row per line
    const Case kCases[] = {
        {"nothing", {}, 0, 0, "000000000000"},
        {"mouse over, left button and focus",
         {true, true, false, false, true},
         0,
         0,
         "110010000000"},
        {"middle and right buttons", {false, false, true, true, false}, 0, 0, "001100000000"},
        {"shift and control",
         {},
         KeyModifierState::kShift | KeyModifierState::kControl,
         0,
         "000001100000"},
        {"alt is option too", {}, KeyModifierState::kAlt, 0, "000000001100"},
        {"command", {}, KeyModifierState::kCommand, 0, "000000010000"},
        {"both locks", {}, 0, KeyModeState::kCapsLock | KeyModeState::kNumLock, "000000000011"},
    };
    // clang-format on
    run("button.onDraw = function (s) {"
        "  seen = [s.mouseOver, s.leftButtonPressed, s.middleButtonPressed, s.rightButtonPressed,"
        "          s.hasFocus, s.shiftKeyPressed, s.ctrlKeyPressed, s.cmdKeyPressed,"
        "          s.optKeyPressed, s.altKeyPressed, s.numLockKeyPressed, s.capsLockKeyPressed]"
        "         .map(Number).join('');"
        "};");
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // The handler stays installed for all rows and overwrites `seen` on each draw. Checking
        // for 0 first matters, since a handler that did not run would leave the previous row's
        // digits.
        EXPECT_EQ(draw(*button, c.flags, c.modifiers, c.modes), 0);
        EXPECT_EQ(run("seen"), c.expected);
    }
}

TEST_F(GraphicsDrawing, DrawDepthIsBalancedOnEveryWayOut) {
    constexpr int kSomeFailure = -1000; // any code but 0
    struct Case {
        const char* name;
        // Runs after newTarget(), and reads target through this at that moment, so the handler or
        // surface setting lands on the row's own element.
        std::function<void()> install;
        int code;
        // endDraw appears just where beginDraw succeeded and the element still has its widget. A
        // failed beginDraw leaves the log empty, and an element invalidated by its handler leaves
        // "beginDraw" alone.
        const char* log;
    };
    // clang-format off: one row per line
    const Case kCases[] = {
        {"no handler", [] {}, QvCore::kErrNotAFunction, "beginDraw; endDraw"},
        {"a script error in the handler",
         [this] { run("target.onDraw = function () { throw new Error('no'); };"); }, kSomeFailure,
         "beginDraw; endDraw"},
        {"a toolkit error in the handler",
         [this] { run("target.onDraw = function () { this.graphics.fillPath(5); };"); },
         kSomeFailure, "beginDraw; endDraw"},
        {"a RuntimeError escaping the handler",
         [this] { setNativeHandler([] { throw RuntimeError(QvCore::kErrOutOfRange); }); },
         QvCore::kErrOutOfRange, "beginDraw; endDraw"},
        {"running out of memory", [this] { setNativeHandler([] { throw std::bad_alloc(); }); },
         kErrOutOfMemory, "beginDraw; endDraw"},
        {"beginDraw failing", [this] { widgetOf(*target).surface.failBeginDraw = true; },
         kErrNotProvided, ""},
        {"no drawing interface", [this] { widgetOf(*target).hasSurface = false; }, kErrNotProvided,
         ""},
        {"the element invalidated by its handler",
         [this] { setNativeHandler([this] { target->invalidate(); }); }, 0, "beginDraw"},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // Each row needs its own element: a handler, failBeginDraw or hasSurface left from one row
        // would otherwise decide the next.
        newTarget();
        c.install();
        const int code = draw(*target);
        if (c.code == kSomeFailure)
            EXPECT_NE(code, 0);
        else
            EXPECT_EQ(code, c.code);
        EXPECT_EQ(drawLog(), c.log);
        EXPECT_EQ(graphicsOf(*target).getDrawDepth(), 0);
    }
}

// The outer handler pushes 1 and calls redraw(), whose handler pushes 2. The list then has two
// entries, so `depths.length < 2` is false and the recursion stops.
TEST_F(GraphicsDrawing, NestedDrawsRaiseTheDepthOnceEach) {
    run("depths = []; button.onDraw = function () {"
        "  depths.push(drawDepth()); if (depths.length < 2) redraw(); };");
    EXPECT_EQ(draw(*button), 0);
    EXPECT_EQ(run("depths.join(' ')"), "1 2");
    // The inner begin and end lie wholly within the outer pair.
    EXPECT_EQ(drawLog(), "beginDraw; beginDraw; endDraw; endDraw");
    EXPECT_EQ(graphicsOf(*button).getDrawDepth(), 0);
}

// Unlike RuntimeError and std::bad_alloc, which draw() turns into codes, this exception reaches
// the caller. The draw still has to be ended and the depth lowered before it leaves.
TEST_F(GraphicsDrawing, OtherExceptionsPassOnAfterTheDrawIsEnded) {
    setNativeHandler([] { throw std::runtime_error("host failure"); });
    EXPECT_THROW(draw(*button), std::runtime_error);
    EXPECT_EQ(drawLog(), "beginDraw; endDraw");
    EXPECT_EQ(graphicsOf(*button).getDrawDepth(), 0);
}

TEST_F(GraphicsDrawing, WithoutWidgetNothingIsDrawn) {
    // Both are fetched while the widget is attached; detaching keeps the graphics object, so the
    // reference stays usable.
    GraphicsWidget* widget = &widgetOf(*button);
    UIGraphics& graphics = graphicsOf(*button);
    button->attachWidget(nullptr);
    EXPECT_EQ(graphics.onDraw({}, KeyModifierState(), KeyModeState()), kErrNoPlatformObject);
    EXPECT_EQ(graphics.getDrawDepth(), 0);
    // Attaching again gives the element a new graphics object, so `graphics` must not be used
    // after this line.
    button->attachWidget(widget);
}

} // namespace
} // namespace Trelis
