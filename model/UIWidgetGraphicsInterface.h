// UIWidgetGraphicsInterface.h: the drawing surface of one widget and the colour, brush and pen
// records that carry colours between the script objects, the graphics state and the platform.
#pragma once

#include "qvcore/Rect.h"
#include "qvcore/SimpleArray.h"
#include "qvcore/String.h"

#include <cstdint>

namespace Trelis {

class UIFont;
class UIImage;

// Owned by the widget that answers it for interface id 0; it keeps nothing it is handed.
class UIWidgetGraphicsInterface {
public:
    // Channels from 0 to 1; nothing here checks the range (the script boundary does).
    struct Color {
        float red = 0;
        float green = 0;
        float blue = 0;
        float alpha = 1;

        bool operator==(const Color& other) const {
            return red == other.red && green == other.green && blue == other.blue &&
                   alpha == other.alpha;
        }
        bool operator!=(const Color& other) const { return !(*this == other); }
        // A lighter colour (a negative factor darkens); every channel stays within 0 to 1 and
        // alpha is kept.
        Color lighten(float factor) const;
    };

    static constexpr std::int32_t kNoThemeID = -1;

    // Without an explicit colour, themeID names a host theme colour.
    struct Brush {
        bool hasColor = true;
        Color color;
        std::int32_t themeID = kNoThemeID;
    };

    struct Pen {
        bool hasColor = true;
        Color color;
        std::int32_t themeID = kNoThemeID;
        double lineWidth = 1.0;
    };

    UIWidgetGraphicsInterface() = default;
    UIWidgetGraphicsInterface(const UIWidgetGraphicsInterface&) = default;
    UIWidgetGraphicsInterface& operator=(const UIWidgetGraphicsInterface&) = default;
    virtual ~UIWidgetGraphicsInterface() = default;

    // Around a script's "onDraw" and a title's drawing; endDraw also follows a failed handler.
    virtual void beginDraw() = 0;
    virtual void endDraw() = 0;
    virtual void reservedA() = 0;
    virtual void reservedB() = 0;
    // The segments are a path's own list of PathSegment pointers, read during the call only.
    virtual void strokePath(const QvCore::SimpleArray& segments, const Pen& pen) = 0;
    virtual void fillPath(const QvCore::SimpleArray& segments, const Brush& brush) = 0;
    virtual void reservedC(std::uintptr_t word) = 0;
    virtual void clipToRect(const QvCore::Rect& rect) = 0;
    virtual void drawImage(UIImage* image, int state, double x, double y, double width,
                           double height) = 0;
    virtual void drawString(const QvCore::String& text, const Pen& pen, double x, double y,
                            UIFont* font) = 0;
    virtual void drawStringAlternate(const QvCore::String& text, const Pen& pen, double x, double y,
                                     UIFont* font) = 0;
    virtual void drawFocusRing(const QvCore::Rect& rect) = 0;
    virtual void drawOSControl() = 0;
};

} // namespace Trelis
