// WindowGeometryProperties.cpp: the frame members of windows and the geometry pushes and reads
// through the window widget.
#include "elements/WindowGeometryProperties.h"

#include "layout/Bounds.h"
#include "layout/Dimension.h"
#include "layout/GeometryValue.h"
#include "layout/Point.h"
#include "model/CoordinateScale.h"
#include "model/ElementBase.h"
#include "model/ErrorCodes.h"
#include "model/PropertyFlags.h"
#include "model/PropertyIds.h"
#include "model/RuntimeError.h"
#include "model/UIWidget.h"
#include "model/UIWidgetWindowInterface.h"
#include "qvcore/ErrorCodes.h"

namespace Trelis {

namespace {

// Adds the frame's location, size and bounds to a window's geometry properties. Reads through get
// hand out geometry objects bound to the element and property id, so that a change to such an
// object can be stored back. Frame bounds are put together from location and size at each read,
// and put handles the frame location itself, leaving other ids to GeometryProperties. The two view
// functions talk to the widget's window interface and convert with CoordinateScale, dividing on
// the way in and multiplying on the way out.
void bindForWriteBack(QvCore::Variant& value, ElementBase& element, std::uint32_t id) {
    if (QvCore::LiveObject* object = value.getLiveObject()) object->setAutostore(element, id);
}

// Answers null without a widget, and callers also allow for a widget that offers no window
// interface; they then fall back to GeometryProperties.
UIWidgetWindowInterface* windowInterfaceOf(UIWidget* widget) {
    return widget ? static_cast<UIWidgetWindowInterface*>(
                        widget->getInterface(UIWidget::kWindowInterface))
                  : nullptr;
}

} // namespace

// After the rows of GeometryProperties.
const QvCore::LivePropertyInfo WindowGeometryProperties::kRows[] = {
    {"frameBounds", kWzProperty_FrameBounds, kFlagsReadOnly, "Bounds"},
    {"frameLocation", kWzProperty_FrameLocation, kFlagsReadWrite, "Point"},
    {"frameSize", kWzProperty_FrameSize, kFlagsReadOnly, "Dimension"},
    {}, // end of table
};

// ---- get and put ----

int WindowGeometryProperties::get(QvCore::LiveObject& object, std::uint32_t id,
                                  QvCore::Variant& value, QvCore::Error* error) {
    // Cleared first, so a read that finds nothing leaves the value empty instead of keeping what
    // the caller passed in.
    value.clear();
    return withElement(object, id, error, [&](ElementBase& element) {
        switch (id) {
        case kWzProperty_FrameLocation:
        case kWzProperty_FrameSize: {
            const int code = UIElementProperties::get(object, id, value, error);
            // Binds only after a successful read, and does nothing when the value holds no object.
            if (code == 0) bindForWriteBack(value, element, id);
            return code;
        }
        case kWzProperty_FrameBounds: {
            // Both parts are read through this same class of properties, so an error in either
            // ends the read with its code.
            QvCore::Variant location, size;
            if (const int code =
                    UIElementProperties::get(object, kWzProperty_FrameLocation, location, error))
                return code;
            if (const int code =
                    UIElementProperties::get(object, kWzProperty_FrameSize, size, error))
                return code;
            int x = 0, y = 0, width = 0, height = 0;
            // If either part is not a pair of numbers, the bounds stay undefined and the read
            // still succeeds with 0.
            if (!getGeometryPair(location, x, y) || !getGeometryPair(size, width, height)) return 0;
            // Bounds take two corners, not a size: location 10, 20 and size 300 by 200 give 10,
            // 20, 310, 220.
            value.adoptLiveObject(
                new Bounds(x, y, addCoordinates(x, width), addCoordinates(y, height)));
            bindForWriteBack(value, element, id);
            return 0;
        }
        default: return GeometryProperties::get(object, id, value, error);
        }
    });
}

int WindowGeometryProperties::put(QvCore::LiveObject& object, std::uint32_t id,
                                  const QvCore::Variant& value, QvCore::Error* error) {
    if (id != kWzProperty_FrameLocation) return GeometryProperties::put(object, id, value, error);
    return withElement(object, id, error, [&](ElementBase& element) {
        QvCore::Variant location;
        // The given value is turned into a new Point, so what gets stored is this object and not
        // the one the caller passed.
        location.adoptLiveObject(new Point(value));
        advanceObjectID(element, id, *location.getLiveObject());
        return UIElementProperties::put(object, id, location, error);
    });
}

// ---- View ----

void WindowGeometryProperties::getViewProperty(ElementBase& element, std::uint32_t id,
                                               QvCore::Variant& value) {
    UIWidgetWindowInterface* window = windowInterfaceOf(element.getWidget());
    if (id == kWzProperty_FrameLocation && window) {
        int x = 0, y = 0;
        window->getFrameLocation(x, y);
        // The widget reports scaled coordinates. At a scale of 2, a frame at 200, 100 is handed
        // out as 100, 50.
        CoordinateScale::divideByScale(x, y);
        value.adoptLiveObject(new Point(x, y));
    } else if (id == kWzProperty_FrameSize && window) {
        QvCore::Rect frame;
        window->getFrameBounds(frame);
        // The size comes from the frame rectangle, narrowed to int before the scale is divided
        // out.
        int width = static_cast<int>(frame.width()), height = static_cast<int>(frame.height());
        CoordinateScale::divideByScale(width, height);
        value.adoptLiveObject(new Dimension(width, height));
    } else {
        GeometryProperties::getViewProperty(element, id, value); // location and size
    }
}

bool WindowGeometryProperties::setViewProperty(ElementBase& element, std::uint32_t id,
                                               const QvCore::Variant& value) {
    UIWidgetWindowInterface* window = windowInterfaceOf(element.getWidget());
    int x = 0, y = 0;
    // All three conditions must hold; a value that is no pair, or a missing window interface,
    // passes to the base class with the other ids. Frame size has no branch here, as it is
    // read-only.
    if (id == kWzProperty_FrameLocation && window && getGeometryPair(value, x, y)) {
        // The reverse of the read above: at a scale of 2, a stored 100, 50 moves the frame to 200,
        // 100. Dropping either conversion would make the location drift between a write and the
        // next read.
        CoordinateScale::multiplyByScale(x, y);
        window->setFrameLocation(x, y);
        return true;
    }
    return GeometryProperties::setViewProperty(element, id, value); // location and size
}

} // namespace Trelis
