// UIGraphics.h: the script graphics object of an element: its colours and font, the current path,
// and the drawing calls of an "onDraw" handler.
#pragma once

#include "graphics/DrawStateObject.h"
#include "graphics/UIPath.h"
#include "model/PropertyComponent.h"
#include "qvcore/Array.h"
#include "qvcore/FourCC.h"
#include "qvcore/LiveObject.h"
#include "qvcore/Point.h"
#include "qvcore/Variant.h"

#include <cstdint>

namespace Trelis {

class ElementBase;
class UIWidget;
class UIWidgetGraphicsInterface;

// Made by the element when its widget is attached and held by it as 'gfx '; scripts may hold it
// longer. It points to its element without a reference and listens to it: once the element is
// invalidated or destroyed the object is detached, and every member then fails with -33. Colours
// and the font live in the widget's graphics state; drawing goes to the widget's drawing
// interface, and only while an "onDraw" runs. It owns one reference on its current path.
class UIGraphics : public PropertyComponent<UIGraphics, QvCore::LiveObject> {
public:
    static constexpr const char* kClassname = "TrelisGraphics";
    static constexpr std::uint32_t kInterfaceID = QvCore::fourCC("GfID");
    static const QvCore::LivePropertyInfo kRows[];
    // Method ids 9 to 23 are the methods' alphabetical order.
    enum Member : std::uint32_t {
        kBrushType = 0,
        kBackgroundColor = 1,
        kCurrentPath = 2,
        kCurrentPoint = 3,
        kDisabledBackgroundColor = 4,
        kDisabledForegroundColor = 5,
        kFont = 6,
        kForegroundColor = 7,
        kPenType = 8,
        kClosePath = 9,
        kDrawFocusRing = 10,
        kDrawImage = 11,
        kDrawOSControl = 12,
        kDrawString = 13,
        kEllipsePath = 14,
        kFillPath = 15,
        kLineTo = 16,
        kMeasureString = 17,
        kMoveTo = 18,
        kNewBrush = 19,
        kNewPath = 20,
        kNewPen = 21,
        kRectPath = 22,
        kStrokePath = 23,
    };

    explicit UIGraphics(ElementBase& owner);
    ~UIGraphics() override;
    UIGraphics(const UIGraphics&) = delete; // one per element and widget
    UIGraphics& operator=(const UIGraphics&) = delete;

    // The element base's maker of graphics objects (see GraphicsObjectMaker.h).
    static QvCore::LiveObject* newForElement(ElementBase& owner);

    void* getAs(std::uint32_t id) override;
    const void* getAs(std::uint32_t id) const override;
    // Another graphics object of an equal element with the same current path.
    bool operator==(const QvCore::LiveObject& other) const override;
    bool notify(QvCore::DataMessage& message) override;
    using QvCore::LiveObject::call;
    using QvCore::LiveObject::get;
    using QvCore::LiveObject::put;
    int get(std::uint32_t id, QvCore::Variant& value, QvCore::Error* error = nullptr) override;
    int put(std::uint32_t id, const QvCore::Variant& value,
            QvCore::Error* error = nullptr) override;
    int call(std::uint32_t id, const QvCore::Array& args, QvCore::Variant& result,
             QvCore::Error* error = nullptr) override;

    // ---- Drawing (UIGraphicsDrawing.cpp) ----
    // Runs the element's "onDraw" handler between beginDraw and endDraw with a fresh path;
    // answers the handler's code, or the code of what failed. Every way out undoes exactly what
    // was begun.
    virtual int onDraw(const DrawStateObject::Flags& flags, const KeyModifierState& modifiers,
                       const KeyModeState& modes);

    // ---- Colours and font (UIGraphicsColors.cpp) ----
    // Each throws RuntimeError; none works without the element's widget (-33).
    // The widget's brush, else the parent element's graphics object's, else undefined.
    virtual QvCore::Variant getBackgroundColor(bool enabled);
    virtual QvCore::Variant getBrushType();
    virtual QvCore::Variant getCurrentPath();
    virtual QvCore::Variant getCurrentPoint();
    virtual QvCore::Variant getFont();
    virtual QvCore::Variant getForegroundColor(bool enabled);
    virtual QvCore::Variant getPenType();
    // A brush, or null for the element's theme brush.
    virtual void setBackgroundColor(const QvCore::Variant& value, bool enabled);
    // A font, or what newFont makes a font of.
    virtual void setFont(const QvCore::Variant& value);
    // A pen, or null for the element's theme pen.
    virtual void setForegroundColor(const QvCore::Variant& value, bool enabled);

    // ---- Script methods (paths and drawing in UIGraphicsDrawing.cpp) ----
    virtual QvCore::Variant closePath(const QvCore::Array& args);
    virtual QvCore::Variant drawImage(const QvCore::Array& args);
    virtual QvCore::Variant drawFocusRing(const QvCore::Array& args);
    virtual QvCore::Variant drawOSControl(const QvCore::Array& args);
    virtual QvCore::Variant drawString(const QvCore::Array& args);
    virtual QvCore::Variant ellipsePath(const QvCore::Array& args);
    virtual QvCore::Variant fillPath(const QvCore::Array& args);
    virtual QvCore::Variant lineTo(const QvCore::Array& args);
    virtual QvCore::Variant measureString(const QvCore::Array& args);
    virtual QvCore::Variant moveTo(const QvCore::Array& args);
    virtual QvCore::Variant newBrush(const QvCore::Array& args);
    virtual QvCore::Variant newPath(const QvCore::Array& args);
    virtual QvCore::Variant newPen(const QvCore::Array& args);
    virtual QvCore::Variant rectPath(const QvCore::Array& args);
    virtual QvCore::Variant strokePath(const QvCore::Array& args);

    // The element, or null once detached.
    ElementBase* getOwner() const { return mOwner; }
    int getDrawDepth() const { return mDrawDepth; }

private:
    class DrawScope;

    // The owner's widget (none: -33) and its drawing interface (none: -36).
    UIWidget& requireWidget() const;
    UIWidgetGraphicsInterface& requireGraphicsInterface() const;
    // The drawing interface now, without throwing; null when there is none.
    UIWidgetGraphicsInterface* currentGraphicsInterface() const;
    // Drawing methods run only inside onDraw: 32.
    void requireDrawing() const;
    void detach();
    // The member of the parent element's graphics object, undefined without one.
    QvCore::Variant parentMember(std::uint32_t id) const;
    // A theme brush or pen for a null colour.
    QvCore::Variant themeBrush(bool enabled) const;
    QvCore::Variant themePen(bool enabled) const;
    // The theme registered for the element under kind and name: "Class.type.name", then
    // "Class.name", then the bare name; key receives the last key tried.
    bool themeKeyForElement(const char* kind, const char* name, QvCore::String& key) const;
    // Closes an open subpath, then appends the rectangle or ellipse; answers its origin.
    QvCore::Point addRectSegment(const QvCore::Array& args, PathSegment::Kind kind);

    ElementBase* mOwner;
    int mDrawDepth = 0;
    UIPath* mCurrentPath; // one reference
};

} // namespace Trelis
