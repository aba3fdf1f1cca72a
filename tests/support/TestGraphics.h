// TestGraphics.h: a graphics state, a recording drawing interface and a widget holding both, for
// tests of the graphics state and the graphics object without a platform.
#pragma once

#include "model/UIWidgetGState.h"
#include "model/UIWidgetGraphicsInterface.h"
#include "support/TestDoubles.h"
#include "support/TestElements.h"

#include <string>
#include <vector>

namespace Trelis {

// Theme colours worked out from the id: background (id / 100, green, 0, 1) and text
// (0, id / 100, green, 1). Text measures 6 per code unit by 12.
class TestWidgetGState : public UIWidgetGState {
public:
    using UIWidgetGState::UIWidgetGState;
    void getThemeBGColor(int themeID, Color& out) const override;
    void getThemeTextColor(int themeID, Color& out) const override;
    void measureString(const QvCore::String& text, double& width, double& height,
                       bool flag) override;

    float green = 0;
};

// A font whose text is 5.5 wide per code unit and 11.4 high; with a wrap width below that, it
// breaks into lines as wide as the wrap width.
class MeasuringFont : public TestFont {
public:
    MeasuringFont() : TestFont("Measured", "", 11) {}
    void measureString(UIWidget*, const QvCore::String& text, double& width, double& height,
                       int wraps) override;
};

// Records each call as one line of text, such as "fillPath move 0 0, line 10 10 brush 1 0 0 1".
// beginDraw throws RuntimeError -36 when failBeginDraw is set.
class RecordingGraphicsInterface : public UIWidgetGraphicsInterface {
public:
    void beginDraw() override;
    void endDraw() override { calls.push_back("endDraw"); }
    void reservedA() override {}
    void reservedB() override {}
    void strokePath(const QvCore::SimpleArray& segments, const Pen& pen) override;
    void fillPath(const QvCore::SimpleArray& segments, const Brush& brush) override;
    void reservedC(std::uintptr_t) override {}
    void clipToRect(const QvCore::Rect&) override {}
    void drawImage(UIImage* image, int state, double x, double y, double width,
                   double height) override;
    void drawString(const QvCore::String& text, const Pen& pen, double x, double y,
                    UIFont* font) override;
    void drawStringAlternate(const QvCore::String&, const Pen&, double, double, UIFont*) override {}
    void drawFocusRing(const QvCore::Rect& rect) override;
    void drawOSControl() override { calls.push_back("drawOSControl"); }

    // The calls joined by "; ".
    std::string log() const;

    std::vector<std::string> calls;
    bool failBeginDraw = false;
};

// A recording widget with a graphics state of its own and, unless hasSurface is cleared, a
// recording drawing interface.
class GraphicsWidget : public RecordingWidget {
public:
    explicit GraphicsWidget(ElementBase& element) : RecordingWidget(element), state(*this) {}

    // The widget creator of test classes that draw.
    static UIWidget* newWidget(ElementBase& element, void* hostObject);

    UIWidgetGState& getGState() override { return state; }
    void* getInterface(int id) override;

    TestWidgetGState state;
    RecordingGraphicsInterface surface;
    bool hasSurface = true;
};

} // namespace Trelis
