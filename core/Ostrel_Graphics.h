// Ostrel_Graphics.h: the drawing bridge from a widget's drawing interface to the host drawing
// context of the custom draw in progress.
#pragma once

#include "model/UIWidgetGraphicsInterface.h"

namespace inkrig {
class Inkrig;
class Path;
} // namespace inkrig

namespace Trelis {

class IFrameWidget;

// Embedded in its platform widget and lives as long as it. It keeps only the widget, whose
// drawContext() is non-null while a custom draw runs; outside one every operation draws
// nothing. Host paths, pens, brushes and fonts live for one operation.
class Ostrel_Graphics : public UIWidgetGraphicsInterface {
public:
    // Set when the widget's host control is attached.
    void initialize(IFrameWidget& widget) { mWidget = &widget; }

    void beginDraw() override {}
    void endDraw() override {}
    void reservedA() override {}
    void reservedB() override {}
    // A segment of an unknown kind throws RuntimeError -36 and nothing is drawn.
    void strokePath(const QvCore::SimpleArray& segments, const Pen& pen) override;
    void fillPath(const QvCore::SimpleArray& segments, const Brush& brush) override;
    void reservedC(std::uintptr_t) override {}
    // The clip stays for the rest of the custom draw.
    void clipToRect(const QvCore::Rect& rect) override;
    // Always the image's normal state, whatever state is asked for.
    void drawImage(UIImage* image, int state, double x, double y, double width,
                   double height) override;
    // Always in the host's interface font, whatever font is given.
    void drawString(const QvCore::String& text, const Pen& pen, double x, double y,
                    UIFont* font) override;
    void drawStringAlternate(const QvCore::String&, const Pen&, double, double, UIFont*) override {}
    void drawFocusRing(const QvCore::Rect&) override {}
    void drawOSControl() override {}

    // Appends the segments (a path's list of PathSegment pointers) to the host path; an
    // ellipse becomes its own subpath of four cubic curves from its left point. A segment of an
    // unknown kind throws RuntimeError -36.
    static void buildHostPath(const QvCore::SimpleArray& segments, inkrig::Path& path);

private:
    // The context of the custom draw in progress, when it can draw; else null.
    inkrig::Inkrig* readyContext() const;

    IFrameWidget* mWidget = nullptr;
};

} // namespace Trelis
