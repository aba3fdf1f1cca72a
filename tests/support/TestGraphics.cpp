// TestGraphics.cpp: the test graphics state, the recording drawing interface and their widget.
#include "support/TestGraphics.h"

#include "graphics/UIFont.h"
#include "graphics/UIPath.h"
#include "model/ErrorCodes.h"
#include "model/RuntimeError.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Trelis {

namespace {

// Every call hands all four doubles to snprintf, so a pattern may use fewer and the rest are
// ignored. Callers with one value pass 0 for b, which has no default. Integers arrive as doubles,
// so patterns must use %g and never %d. Text past 127 characters is cut.
std::string format(const char* pattern, double a, double b, double c = 0, double d = 0) {
    char text[128];
    std::snprintf(text, sizeof text, pattern, a, b, c, d);
    return text;
}

std::string colorText(const UIWidgetGraphicsInterface::Color& color) {
    return format("%g %g %g %g", color.red, color.green, color.blue, color.alpha);
}

std::string segmentsText(const QvCore::SimpleArray& segments) {
    static const char* const kKinds[] = {"move", "line", "rect", "ellipse", "close"};
    std::string text;
    for (int i = 0; i < segments.length(); ++i) {
        const auto& segment = *static_cast<const PathSegment*>(segments[i]);
        if (i > 0) text += ", ";
        text += kKinds[segment.kind];
        const double* v = segment.values;
        // Relies on move and line being the lowest kinds. A close segment passes neither this test
        // nor the next, so its name stands without numbers.
        if (segment.kind <= PathSegment::kLine) text += format(" %g %g", v[0], v[1]);
        if (segment.kind == PathSegment::kRect || segment.kind == PathSegment::kEllipse)
            text += format(" %g %g %g %g", v[0], v[1], v[2], v[3]);
    }
    return text;
}

} // namespace

// ---- TestWidgetGState ----

void TestWidgetGState::getThemeBGColor(int themeID, Color& out) const {
    // The float divisor keeps the fraction: id 25 gives red 0.25, where integer division would
    // give 0.
    out = {themeID / 100.0f, green, 0, 1};
}

void TestWidgetGState::getThemeTextColor(int themeID, Color& out) const {
    out = {0, themeID / 100.0f, green, 1};
}

void TestWidgetGState::measureString(const QvCore::String& text, double& width, double& height,
                                     bool) {
    width = 6.0 * text.length();
    height = 12;
}

// ---- MeasuringFont ----

void MeasuringFont::measureString(UIWidget*, const QvCore::String& text, double& width,
                                  double& height, int wraps) {
    // On entry width is the wrap limit, on return the measured width, so the line count must be
    // worked out before width is overwritten. Ten code units are 55 wide: a limit of 20 gives
    // ceil(2.75) = 3 lines, width 20 and height 34.2, while a limit of 100 gives one line, width
    // 55 and height 11.4. Empty text still counts as one line.
    const double unwrapped = 5.5 * text.length();
    const double lines = wraps && width > 0 ? std::max(1.0, std::ceil(unwrapped / width)) : 1;
    if (!wraps || width <= 0 || unwrapped < width) width = unwrapped;
    height = 11.4 * lines;
}

// ---- RecordingGraphicsInterface ----

void RecordingGraphicsInterface::beginDraw() {
    // Throws before recording, so a failed start leaves no "beginDraw" in the log.
    if (failBeginDraw) throw RuntimeError(kErrNotProvided);
    calls.push_back("beginDraw");
}

void RecordingGraphicsInterface::strokePath(const QvCore::SimpleArray& segments, const Pen& pen) {
    calls.push_back("strokePath " + segmentsText(segments) + " pen " + colorText(pen.color) +
                    format(" width %g", pen.lineWidth, 0));
}

void RecordingGraphicsInterface::fillPath(const QvCore::SimpleArray& segments, const Brush& brush) {
    calls.push_back("fillPath " + segmentsText(segments) + " brush " + colorText(brush.color));
}

void RecordingGraphicsInterface::drawImage(UIImage* image, int state, double x, double y,
                                           double width, double height) {
    // A null image is accepted and shows in the log, as in "drawImage none state 1 at 0 0 size 16
    // 16".
    calls.push_back(std::string("drawImage") + (image ? "" : " none") +
                    format(" state %g", state, 0) +
                    format(" at %g %g size %g %g", x, y, width, height));
}

void RecordingGraphicsInterface::drawString(const QvCore::String& text, const Pen& pen, double x,
                                            double y, UIFont* font) {
    // The font is logged by name only, and a null font as "none".
    calls.push_back("drawString '" + text.toUTF8() + "' pen " + colorText(pen.color) +
                    format(" at %g %g", x, y) + " font " +
                    (font ? font->getFontName().toUTF8() : std::string("none")));
}

void RecordingGraphicsInterface::drawFocusRing(const QvCore::Rect& rect) {
    calls.push_back("drawFocusRing" +
                    format(" %g %g %g %g", rect.left, rect.top, rect.right, rect.bottom));
}

std::string RecordingGraphicsInterface::log() const {
    std::string text;
    for (const std::string& call : calls)
        text += (text.empty() ? "" : "; ") + call;
    return text;
}

// ---- GraphicsWidget ----

UIWidget* GraphicsWidget::newWidget(ElementBase& element, void* hostObject) {
    // These widgets wrap no host control, so a request to attach to an existing one is refused.
    if (hostObject) throw RuntimeError(kErrNoPlatformObject);
    return new GraphicsWidget(element);
}

void* GraphicsWidget::getInterface(int id) {
    // The surface is a member of this widget, so the pointer is valid only as long as the widget
    // is. Clearing hasSurface makes the answer null, which lets a test play a widget that cannot
    // draw.
    if (id == kGraphicsInterface) return hasSurface ? &surface : nullptr;
    return RecordingWidget::getInterface(id);
}

} // namespace Trelis
