// GeometryProperties.cpp: geometry members read from and written to the element's location and
// size, the size limits, the preferred size, and the pushes to the widget.
#include "elements/GeometryProperties.h"

#include "layout/Bounds.h"
#include "layout/Dimension.h"
#include "layout/Point.h"
#include "model/CoordinateScale.h"
#include "model/ElementBase.h"
#include "model/ErrorCodes.h"
#include "model/PropertyFlags.h"
#include "model/PropertyIds.h"
#include "model/RuntimeError.h"
#include "model/UIWidget.h"
#include "qvcore/ErrorCodes.h"

namespace Trelis {

namespace {

// A defined value object handed out is bound to the element's member for write-back.
void bindForWriteBack(QvCore::Variant& value, ElementBase& element, std::uint32_t id) {
    if (QvCore::LiveObject* object = value.getLiveObject()) object->setAutostore(element, id);
}

Dimension* asDimension(const QvCore::Variant& value) {
    QvCore::LiveObject* object = value.getLiveObject();
    return object ? static_cast<Dimension*>(object->getAs(Dimension::kInterfaceID)) : nullptr;
}

QvCore::Variant adopt(QvCore::LiveObject* object) {
    QvCore::Variant value;
    value.adoptLiveObject(object);
    return value;
}

unsigned nonNegative(int value) {
    return value > 0 ? static_cast<unsigned>(value) : 0;
}

} // namespace

const QvCore::LivePropertyInfo GeometryProperties::kRows[] = {
    {"bounds", kWzProperty_Bounds, kFlagsReadWrite, "Bounds"},
    {"location", kWzProperty_Location, kFlagsReadWrite, "Point"},
    {"maximumSize", kWzProperty_MaximumSize, kFlagsReadWrite, "Dimension"},
    {"minimumSize", kWzProperty_MinimumSize, kFlagsReadWrite, "Dimension"},
    {"placement", kWzProperty_Bounds, kFlagsAlias, nullptr},
    {"preferredSize", kWzProperty_PreferredSize, kFlagsReadWrite, "Dimension"},
    {"size", kWzProperty_Size, kFlagsReadWrite, "Dimension"},
    {"windowBounds", kWzProperty_WindowBounds, kFlagsReadOnly, "Bounds"},
    {}, // end of table
};

void GeometryProperties::advanceObjectID(ElementBase& element, std::uint32_t id,
                                         QvCore::LiveObject& newValue) {
    QvCore::Variant current;
    element.get(id, current);
    if (QvCore::LiveObject* object = current.getLiveObject())
        newValue.setObjectID(object->getObjectID() + 1);
}

// ---- get ----

int GeometryProperties::get(QvCore::LiveObject& object, std::uint32_t id, QvCore::Variant& value,
                            QvCore::Error* error) {
    value.clear();
    const int answer = withElement(object, id, error, [&](ElementBase& element) {
        if (id == kWzProperty_Bounds) return setError(getBounds(element, value), id, error);
        if (id == kWzProperty_PreferredSize) {
            getPreferredSize(element, value);
            return 0;
        }
        const int code = UIElementProperties::get(object, id, value, error);
        if (code != 0 && code != QvCore::kErrNotHandled) return code;
        switch (id) {
        case kWzProperty_Location:
        case kWzProperty_Size: break;
        case kWzProperty_MinimumSize:
        case kWzProperty_MaximumSize:
            if (value.isUndefined()) {
                int width = 0, height = 0;
                if (getWidgetLimit(element, id, width, height))
                    value = adopt(new Dimension(width, height));
                return 0;
            }
            break;
        default: return code; // windowBounds: the element answers it
        }
        bindForWriteBack(value, element, id);
        return 0;
    });
    if (answer != 0) value.clear(); // nothing half-made is handed out
    return answer;
}

int GeometryProperties::getUnsetSizeLimit(ElementBase& element, std::uint32_t id, bool& present,
                                          int& width, int& height) {
    if (id != kWzProperty_MinimumSize && id != kWzProperty_MaximumSize)
        return QvCore::kErrNotHandled;
    QvCore::Variant stored; // an unset limit reads as undefined and makes no value object
    element.getPropertyValue(id, stored);
    if (stored.isDefined() || hasDefaultValue(id)) return QvCore::kErrNotHandled;
    present = getWidgetLimit(element, id, width, height);
    return 0;
}

// An unset limit is the widget's; without a widget the minimum is zero and there is no maximum.
bool GeometryProperties::getWidgetLimit(ElementBase& element, std::uint32_t id, int& width,
                                        int& height) {
    UIWidget* widget = element.getWidget();
    if (!widget && id == kWzProperty_MaximumSize) return false;
    unsigned widgetWidth = 0, widgetHeight = 0;
    if (widget && id == kWzProperty_MinimumSize) widget->getMinimumSize(widgetWidth, widgetHeight);
    if (widget && id == kWzProperty_MaximumSize) widget->getMaximumSize(widgetWidth, widgetHeight);
    width = static_cast<int>(widgetWidth);
    height = static_cast<int>(widgetHeight);
    return true;
}

int GeometryProperties::getBounds(ElementBase& element, QvCore::Variant& value) {
    QvCore::Variant location, size;
    element.getPropertyValue(kWzProperty_Location, location);
    element.getPropertyValue(kWzProperty_Size, size);
    int x = 0, y = 0, width = 0, height = 0;
    if (!getGeometryPair(location, x, y) || !getGeometryPair(size, width, height))
        return QvCore::kErrNotHandled;
    value = adopt(new Bounds(x, y, addCoordinates(x, width), addCoordinates(y, height)));
    bindForWriteBack(value, element, kWzProperty_Bounds);
    return 0;
}

void GeometryProperties::getPreferredSize(ElementBase& element, QvCore::Variant& value) {
    element.getPropertyValue(kWzProperty_PreferredSize, value);
    const Dimension* stored = asDimension(value);
    int width = Dimension::kUnset, height = Dimension::kUnset;
    if (stored) {
        // A size set in full is taken as it is; -1 fields come from the element.
        if (!stored->hasWidth() && !stored->hasHeight()) {
            bindForWriteBack(value, element, kWzProperty_PreferredSize);
            return;
        }
        width = stored->getWidth();
        height = stored->getHeight();
    }
    unsigned preferredWidth = 0, preferredHeight = 0;
    element.getPreferredSize(preferredWidth, preferredHeight);
    if (width == Dimension::kUnset) width = static_cast<int>(preferredWidth);
    if (height == Dimension::kUnset) height = static_cast<int>(preferredHeight);
    value = adopt(new Dimension(width, height));
    element.setPropertyValue(kWzProperty_PreferredSize, value, false, nullptr);
    bindForWriteBack(value, element, kWzProperty_PreferredSize);
}

// ---- put ----

int GeometryProperties::put(QvCore::LiveObject& object, std::uint32_t id,
                            const QvCore::Variant& value, QvCore::Error* error) {
    return withElement(object, id, error, [&](ElementBase& element) {
        switch (id) {
        case kWzProperty_Location: {
            QvCore::Variant location = adopt(new Point(value));
            advanceObjectID(element, id, *location.getLiveObject());
            return UIElementProperties::put(object, id, location, error);
        }
        case kWzProperty_Size: {
            QvCore::Variant size = adopt(new Dimension(value));
            return putSize(object, element, *asDimension(size), error);
        }
        case kWzProperty_MinimumSize:
        case kWzProperty_MaximumSize: return putLimit(object, element, id, value, error);
        case kWzProperty_PreferredSize: return putPreferredSize(object, element, value, error);
        case kWzProperty_Bounds: return putBounds(object, element, value, error);
        default: return notMine(id, error);
        }
    });
}

// Stores the size between the limits (the maximum wins when they conflict), and pushes it.
int GeometryProperties::putSize(QvCore::LiveObject& object, ElementBase& element, Dimension& size,
                                QvCore::Error* error) {
    QvCore::Variant limit;
    element.getPropertyValue(kWzProperty_MinimumSize, limit);
    size.clampToMinimum(limit);
    element.getPropertyValue(kWzProperty_MaximumSize, limit);
    size.clampToMaximum(limit);
    advanceObjectID(element, kWzProperty_Size, size);
    return UIElementProperties::put(object, kWzProperty_Size, QvCore::Variant(&size), error);
}

int GeometryProperties::putLimit(QvCore::LiveObject& object, ElementBase& element, std::uint32_t id,
                                 const QvCore::Variant& value, QvCore::Error* error) {
    const bool isMinimum = id == kWzProperty_MinimumSize;
    QvCore::Variant newLimit = adopt(new Dimension(value));
    Dimension& limit = *asDimension(newLimit);
    QvCore::Variant other;
    element.getPropertyValue(isMinimum ? kWzProperty_MaximumSize : kWzProperty_MinimumSize, other);
    if (isMinimum)
        limit.clampToMaximum(other);
    else
        limit.clampToMinimum(other);
    advanceObjectID(element, id, limit);

    // The held size is clamped as a copy, so that the change is seen and pushed.
    QvCore::Variant held;
    element.getPropertyValue(kWzProperty_Size, held);
    if (const Dimension* heldSize = asDimension(held)) {
        QvCore::Variant copy = adopt(new Dimension(static_cast<const GeometryValue&>(*heldSize)));
        Dimension& size = *asDimension(copy);
        const bool changed = isMinimum ? size.clampToMinimum(limit) : size.clampToMaximum(limit);
        if (changed) {
            size.setObjectID(heldSize->getObjectID() + 1);
            if (const int code = UIElementProperties::put(object, kWzProperty_Size, copy, error))
                return code;
        }
    }
    return UIElementProperties::put(object, id, newLimit, error);
}

int GeometryProperties::putPreferredSize(QvCore::LiveObject& object, ElementBase& element,
                                         const QvCore::Variant& value, QvCore::Error* error) {
    QvCore::Variant stored;
    element.getPropertyValue(kWzProperty_PreferredSize, stored);
    QvCore::Variant size;
    const Dimension* same = asDimension(stored);
    if (element.isPropertyDefined(kWzProperty_PreferredSize) && same &&
        value.getLiveObject() == stored.getLiveObject()) {
        // A script changed a field of the object it read: a new generation of it.
        size = adopt(new Dimension(static_cast<const GeometryValue&>(*same)));
        size.getLiveObject()->setObjectID(same->getObjectID() + 1);
    } else {
        size = adopt(new Dimension(value));
    }
    return UIElementProperties::put(object, kWzProperty_PreferredSize, size, error);
}

int GeometryProperties::putBounds(QvCore::LiveObject& object, ElementBase& element,
                                  const QvCore::Variant& value, QvCore::Error* error) {
    const QvCore::Variant bounds = adopt(new Bounds(value));
    double quad[4] = {};
    getGeometryQuad(bounds, quad);
    // Bounds hold integers, so truncation keeps them; the size is their difference.
    const int left = static_cast<int>(quad[0]), top = static_cast<int>(quad[1]);
    const int right = static_cast<int>(quad[2]), bottom = static_cast<int>(quad[3]);
    const QvCore::Variant location = adopt(new Point(left, top));
    if (const int code = UIElementProperties::put(object, kWzProperty_Location, location, error))
        return code;
    QvCore::Variant size =
        adopt(new Dimension(subtractCoordinates(right, left), subtractCoordinates(bottom, top)));
    return putSize(object, element, *asDimension(size), error);
}

// ---- View ----

void GeometryProperties::getViewProperty(ElementBase& element, std::uint32_t id,
                                         QvCore::Variant& value) {
    UIWidget* widget = element.getWidget();
    if (!widget) return;
    if (id == kWzProperty_Location) {
        int x = 0, y = 0;
        widget->getLocation(x, y);
        CoordinateScale::divideByScale(x, y);
        value = adopt(new Point(x, y));
    } else if (id == kWzProperty_Size) {
        unsigned width = 0, height = 0;
        widget->getSize(width, height);
        CoordinateScale::divideByScale(width, height);
        value = adopt(new Dimension(static_cast<int>(width), static_cast<int>(height)));
    }
}

bool GeometryProperties::setViewProperty(ElementBase& element, std::uint32_t id,
                                         const QvCore::Variant& value) {
    UIWidget* widget = element.getWidget();
    if (!widget) return false;
    int first = 0, second = 0;
    if (!getGeometryPair(value, first, second)) return true;
    if (id == kWzProperty_Location) {
        CoordinateScale::multiplyByScale(first, second);
        widget->setLocation(first, second);
    } else if (id == kWzProperty_Size) {
        // An unset (-1) or negative side shows as nothing rather than a huge one.
        unsigned width = nonNegative(first), height = nonNegative(second);
        CoordinateScale::multiplyByScale(width, height);
        widget->setSize(width, height);
    }
    return true;
}

} // namespace Trelis
