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
    // An undefined or plain value has no live object and is left alone; otherwise the object
    // remembers the element and the id it was read from, which is where a later field change is
    // written.
    if (QvCore::LiveObject* object = value.getLiveObject()) object->setAutostore(element, id);
}

// Answers null both for a value without an object and for an object that is no Dimension. putLimit
// uses the result unchecked because it has just made the Dimension itself.
Dimension* asDimension(const QvCore::Variant& value) {
    QvCore::LiveObject* object = value.getLiveObject();
    return object ? static_cast<Dimension*>(object->getAs(Dimension::kInterfaceID)) : nullptr;
}

// The Variant takes over the object fresh from new, so the callers here do not release it
// themselves.
QvCore::Variant adopt(QvCore::LiveObject* object) {
    QvCore::Variant value;
    value.adoptLiveObject(object);
    return value;
}

// A pair pushed as a value object, or as the runtime point of a pair held as numbers.
bool readPushedPair(const QvCore::Variant& value, int& first, int& second) {
    // A runtime point holds doubles and the casts drop the fraction, so 12.9 becomes 12. Pairs
    // sent by putPair started as ints and come back exact. Other values go to getGeometryPair,
    // whose false tells setViewProperty that there is nothing to push.
    if (!value.isPoint()) return getGeometryPair(value, first, second);
    first = static_cast<int>(value.getPoint().x);
    second = static_cast<int>(value.getPoint().y);
    return true;
}

// A plain cast would turn -1 into 4294967295; here it becomes 0.
unsigned nonNegative(int value) {
    return value > 0 ? static_cast<unsigned>(value) : 0;
}

} // namespace

// "placement" carries the id of bounds, so get and put need no case of their own for it.
// windowBounds has no case in put either and ends in notMine there. New rows go before the empty
// one, which ends the table.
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

// Reads the current value through the element's own get, so it has to run before the new value is
// stored: a current object with id 4 gives the new one 5. When the member has no object, the new
// value keeps the id it was made with.
void GeometryProperties::advanceObjectID(ElementBase& element, std::uint32_t id,
                                         QvCore::LiveObject& newValue) {
    QvCore::Variant current;
    element.get(id, current);
    if (QvCore::LiveObject* object = current.getLiveObject())
        newValue.setObjectID(object->getObjectID() + 1);
}

// The generation after the member's current value; a member without one starts at 0.
int GeometryProperties::nextGeneration(ElementBase& element, std::uint32_t id) {
    GeometryPair current;
    return element.getPropertyPair(id, current) ? current.generation + 1 : 0;
}

// ---- get ----

int GeometryProperties::get(QvCore::LiveObject& object, std::uint32_t id, QvCore::Variant& value,
                            QvCore::Error* error) {
    // Cleared first, so that a member with nothing to answer reads as undefined rather than as
    // whatever the caller passed in.
    value.clear();
    const int answer = withElement(object, id, error, [&](ElementBase& element) {
        // Bounds and preferred size are worked out before the base is asked: bounds are composed
        // from location and size, and an incomplete preferred size is filled in from the element.
        if (id == kWzProperty_Bounds) return setError(getBounds(element, value), id, error);
        if (id == kWzProperty_PreferredSize) {
            getPreferredSize(element, value);
            return 0;
        }
        // "Not handled" is let through because an unset limit can still be answered by the widget
        // below. Any other failure ends the read.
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
                // An unset limit belongs to the widget, not to the element, so this return comes
                // before the binding. Without a widget the maximum stays undefined, and that still
                // counts as success.
                return 0;
            }
            break;
        default: return code; // windowBounds: the element answers it
        }
        // Location, size and stored limits arrive here. One that is still undefined has no object
        // to bind and is answered as undefined with code 0.
        bindForWriteBack(value, element, id);
        return 0;
    });
    if (answer != 0) value.clear(); // nothing half-made is handed out
    return answer;
}

// Answers a limit in numbers only when the element has neither a stored value nor a default for
// it; otherwise kErrNotHandled leaves the read to another path. Code 0 with present false means
// that there is no limit, which happens for a maximum without a widget.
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

// The counterpart of get that hands out numbers and makes no value object. Code 0 with present
// false says that the member is known but has no value; kErrNotHandled says that this path cannot
// answer, as for a hidden id.
int GeometryProperties::getPairValue(ElementBase& element, std::uint32_t id, bool& present,
                                     GeometryPair& pair) {
    if (!ElementBase::isGeometryPairID(id) || element.isHiddenID(id)) return QvCore::kErrNotHandled;
    if (id == kWzProperty_PreferredSize) {
        // As getPreferredSize, with the merged size stored as numbers.
        if (mergePreferredSize(element, pair))
            element.setPropertyPair(kWzProperty_PreferredSize, pair, false, nullptr);
        else if (!element.getPropertyPair(kWzProperty_PreferredSize, pair))
            return QvCore::kErrNotHandled;
        // Reached with the merged pair or with the stored one, so pair is filled in either case.
        present = true;
        return 0;
    }
    if (element.getPropertyPair(id, pair)) {
        present = true;
        return 0;
    }
    // Nothing held as a pair: get makes no object either, so a value that is no pair goes there.
    QvCore::Variant stored;
    element.getPropertyValue(id, stored);
    if (stored.isDefined() || hasDefaultValue(id)) return QvCore::kErrNotHandled;
    present = false;
    return 0;
}

// An unset limit is the widget's; without a widget the minimum is zero and there is no maximum.
bool GeometryProperties::getWidgetLimit(ElementBase& element, std::uint32_t id, int& width,
                                        int& height) {
    UIWidget* widget = element.getWidget();
    // The only case answered with false. A minimum without a widget goes on and yields 0 by 0 with
    // true.
    if (!widget && id == kWzProperty_MaximumSize) return false;
    unsigned widgetWidth = 0, widgetHeight = 0;
    if (widget && id == kWzProperty_MinimumSize) widget->getMinimumSize(widgetWidth, widgetHeight);
    if (widget && id == kWzProperty_MaximumSize) widget->getMaximumSize(widgetWidth, widgetHeight);
    width = static_cast<int>(widgetWidth);
    height = static_cast<int>(widgetHeight);
    return true;
}

int GeometryProperties::getBounds(ElementBase& element, QvCore::Variant& value) {
    GeometryPair location, size;
    // Both pairs are needed: with a location but no size there are no bounds, and value stays
    // undefined.
    if (!element.getPropertyPair(kWzProperty_Location, location) ||
        !element.getPropertyPair(kWzProperty_Size, size))
        return QvCore::kErrNotHandled;
    const int x = location.first, y = location.second;
    // The far corner is location plus size: location 10, 20 and size 100 by 50 give the bounds 10,
    // 20, 110, 70. putBounds reverses this.
    value = adopt(new Bounds(x, y, addCoordinates(x, size.first), addCoordinates(y, size.second)));
    bindForWriteBack(value, element, kWzProperty_Bounds);
    return 0;
}

// Fills the missing sides of the preferred size. With 120 by -1 stored and an element that prefers
// 80 by 25, the result is 120 by 25; with nothing stored it is 80 by 25.
bool GeometryProperties::mergePreferredSize(ElementBase& element, GeometryPair& size) {
    GeometryPair stored;
    int width = Dimension::kUnset, height = Dimension::kUnset;
    if (element.getPropertyPair(kWzProperty_PreferredSize, stored)) {
        // A size set in full is taken as it is; -1 fields come from the element.
        if (stored.first == Dimension::kUnset && stored.second == Dimension::kUnset) return false;
        width = stored.first;
        height = stored.second;
    }
    unsigned preferredWidth = 0, preferredHeight = 0;
    element.getPreferredSize(preferredWidth, preferredHeight);
    if (width == Dimension::kUnset) width = static_cast<int>(preferredWidth);
    if (height == Dimension::kUnset) height = static_cast<int>(preferredHeight);
    // The merged pair starts at generation 0; putPreferredSize raises the generation once a script
    // edits the object.
    size = {width, height, 0};
    return true;
}

void GeometryProperties::getPreferredSize(ElementBase& element, QvCore::Variant& value) {
    GeometryPair size;
    if (mergePreferredSize(element, size)) {
        // The object handed out is the one stored when the merged size is new.
        value = adopt(new Dimension(size.first, size.second));
        // Storing the very object that is handed out lets putPreferredSize recognise it when a
        // changed field writes it back. Reading this member can therefore change what the element
        // holds.
        element.setPropertyValue(kWzProperty_PreferredSize, value, false, nullptr);
    } else {
        element.getPropertyValue(kWzProperty_PreferredSize, value);
    }
    bindForWriteBack(value, element, kWzProperty_PreferredSize);
}

// ---- put ----

int GeometryProperties::put(QvCore::LiveObject& object, std::uint32_t id,
                            const QvCore::Variant& value, QvCore::Error* error) {
    return withElement(object, id, error, [&](ElementBase& element) {
        switch (id) {
        case kWzProperty_Location: {
            const GeometryValues location = Point::readValues(value);
            // Location has no limits to respect, so it goes straight to putPair, while size passes
            // through putSize.
            return putPair(element, id, {location[0], location[1], nextGeneration(element, id)});
        }
        case kWzProperty_Size: {
            const GeometryValues size = Dimension::readValues(value);
            return putSize(element, {size[0], size[1], 0});
        }
        case kWzProperty_MinimumSize:
        case kWzProperty_MaximumSize: return putLimit(object, element, id, value, error);
        case kWzProperty_PreferredSize: return putPreferredSize(element, value);
        case kWzProperty_Bounds: return putBounds(element, value);
        default: return notMine(id, error);
        }
    });
}

// A pair that setPropertyPair reports as unchanged is neither pushed nor marked. The values stay
// unscaled here; setViewProperty scales its own copy.
int GeometryProperties::putPair(ElementBase& element, std::uint32_t id, const GeometryPair& pair) {
    if (element.setPropertyPair(id, pair, true, nullptr)) {
        const QvCore::Variant pushed(
            QvCore::Point{static_cast<double>(pair.first), static_cast<double>(pair.second)});
        // Without a widget setViewProperty answers false, so the member is recorded as not yet
        // shown.
        element.setViewUpToDate(id, setViewProperty(element, id, pushed));
    }
    return 0;
}

// Stores the size between the limits (the maximum wins when they conflict), and pushes it.
int GeometryProperties::putSize(ElementBase& element, GeometryPair size) {
    // The order of the two clamps decides a conflict: a width of 50 with minimum 200 and maximum
    // 100 first becomes 200, then 100.
    int sides[2] = {size.first, size.second};
    QvCore::Variant limit;
    element.getPropertyValue(kWzProperty_MinimumSize, limit);
    Dimension::clampSidesToMinimum(sides, limit);
    element.getPropertyValue(kWzProperty_MaximumSize, limit);
    Dimension::clampSidesToMaximum(sides, limit);
    return putPair(element, kWzProperty_Size,
                   {sides[0], sides[1], nextGeneration(element, kWzProperty_Size)});
}

// Works on a Dimension of its own made from the value. The new limit is first held within the
// opposite one, then the held size within the new limit, and the limit is stored last. A minimum
// width of 200 against a maximum of 150 is stored as 150, and a held width of 100 grows to 150.
int GeometryProperties::putLimit(QvCore::LiveObject& object, ElementBase& element, std::uint32_t id,
                                 const QvCore::Variant& value, QvCore::Error* error) {
    const bool isMinimum = id == kWzProperty_MinimumSize;
    QvCore::Variant newLimit = adopt(new Dimension(value));
    // The reference stays valid because newLimit holds the object until the end of the method.
    Dimension& limit = *asDimension(newLimit);
    QvCore::Variant other;
    element.getPropertyValue(isMinimum ? kWzProperty_MaximumSize : kWzProperty_MinimumSize, other);
    if (isMinimum)
        limit.clampToMaximum(other);
    else
        limit.clampToMinimum(other);
    // Has to come before the store in the last line, since it numbers the new limit from the one
    // still held.
    advanceObjectID(element, id, limit);

    // The held size is clamped as a copy of a new generation, so that the change is seen and
    // pushed.
    GeometryPair held;
    if (element.getPropertyPair(kWzProperty_Size, held)) {
        int sides[2] = {held.first, held.second};
        const bool changed = isMinimum ? Dimension::clampSidesToMinimum(sides, limit)
                                       : Dimension::clampSidesToMaximum(sides, limit);
        // Uses putPair rather than putSize: the new limit is not stored yet, so putSize would
        // clamp against the old one.
        if (changed) putPair(element, kWzProperty_Size, {sides[0], sides[1], held.generation + 1});
    }
    return UIElementProperties::put(object, id, newLimit, error);
}

// Two cases: the value is the object the element already holds, written back after a field change,
// or it is a new value. In the first the element's pair already comes from that object, so only
// the generation can show a change: 3 becomes 4 and the pair counts as new.
int GeometryProperties::putPreferredSize(ElementBase& element, const QvCore::Variant& value) {
    GeometryPair stored;
    if (element.isPropertyDefined(kWzProperty_PreferredSize) &&
        element.holdsValueObject(kWzProperty_PreferredSize, value.getLiveObject()) &&
        element.getPropertyPair(kWzProperty_PreferredSize, stored)) {
        // A script changed a field of the object it read: a new generation of it.
        ++stored.generation;
        return putPair(element, kWzProperty_PreferredSize, stored);
    }
    // A new value replaces the stored one without being clamped; the minimum and maximum apply to
    // the size, not to the preferred size.
    const GeometryValues size = Dimension::readValues(value);
    return putPair(element, kWzProperty_PreferredSize, {size[0], size[1], 0});
}

// Bounds are not stored as such but split into location and size, each stored and pushed on its
// own.
int GeometryProperties::putBounds(ElementBase& element, const QvCore::Variant& value) {
    const QvCore::Variant bounds = adopt(new Bounds(value));
    double quad[4] = {};
    getGeometryQuad(bounds, quad);
    // Bounds hold integers, so truncation keeps them; the size is their difference.
    const int left = static_cast<int>(quad[0]), top = static_cast<int>(quad[1]);
    const int right = static_cast<int>(quad[2]), bottom = static_cast<int>(quad[3]);
    putPair(element, kWzProperty_Location, {left, top, 0});
    // Goes through putSize, so the limits apply and the far corner may not end up where it was
    // asked: 10, 20, 110, 70 under a maximum width of 60 keeps left at 10 and reads back with
    // right at 70.
    return putSize(element,
                   {subtractCoordinates(right, left), subtractCoordinates(bottom, top), 0});
}

// ---- View ----

void GeometryProperties::getViewProperty(ElementBase& element, std::uint32_t id,
                                         QvCore::Variant& value) {
    // Without a widget, and for ids other than location and size, value is left as the caller gave
    // it.
    UIWidget* widget = element.getWidget();
    if (!widget) return;
    if (id == kWzProperty_Location) {
        int x = 0, y = 0;
        widget->getLocation(x, y);
        // The widget works in scaled coordinates and the element in unscaled ones; this undoes the
        // multiplication in setViewProperty.
        CoordinateScale::divideByScale(x, y);
        value = adopt(new Point(x, y));
    } else if (id == kWzProperty_Size) {
        unsigned width = 0, height = 0;
        widget->getSize(width, height);
        CoordinateScale::divideByScale(width, height);
        value = adopt(new Dimension(static_cast<int>(width), static_cast<int>(height)));
    }
}

// The answer tells putPair whether the view is up to date. False means only that there is no
// widget yet; a value that is no pair, or an id the widget does not take such as the preferred
// size, has nothing to push and counts as done.
bool GeometryProperties::setViewProperty(ElementBase& element, std::uint32_t id,
                                         const QvCore::Variant& value) {
    UIWidget* widget = element.getWidget();
    if (!widget) return false;
    int first = 0, second = 0;
    if (!readPushedPair(value, first, second)) return true;
    if (id == kWzProperty_Location) {
        // Scales the local copies, so the pair the element holds stays in unscaled units.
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
