// GeometryValue.cpp: reading geometry values from script values, fixed length, equality.
#include "layout/GeometryValue.h"

#include "layout/Bounds.h"
#include "layout/Dimension.h"
#include "layout/Margins.h"
#include "layout/Point.h"
#include "model/ArgumentHelpers.h"
#include "model/RuntimeError.h"
#include "qvcore/Error.h"
#include "qvcore/ErrorCodes.h"
#include "qvcore/FourCC.h"

#include <cassert>
#include <climits>
#include <cmath>

namespace Trelis {

namespace {

// A number as the runtime converts it to an integer.
int toInteger(const QvCore::Variant& value) {
    return value.isNumber() ? value.getInteger() : QvCore::Variant(value.toNumber()).getInteger();
}

// A double truncated toward zero, limited to the int range.
int truncateToInt(double value) {
    if (std::isnan(value)) return 0;
    if (value >= double(INT_MAX)) return INT_MAX;
    if (value <= double(INT_MIN)) return INT_MIN;
    return static_cast<int>(value);
}

GeometryValues readItems(const QvCore::Array& items, int count) {
    if (items.length() < count) throw RuntimeError(QvCore::kErrBadArgument);
    GeometryValues values{};
    for (int i = 0; i < count; ++i)
        values[i] = toInteger(items[i]);
    return values;
}

GeometryValues readLiveObject(QvCore::LiveObject& object, const GeometryValue::Form& form) {
    // A geometry value's elements are read directly: the same numbers the collection gives.
    if (const auto* geometry =
            static_cast<const GeometryValue*>(object.getAs(GeometryValue::kGeometryValueID));
        geometry && geometry->getLength() >= std::uint32_t(form.count)) {
        GeometryValues values{};
        for (int i = 0; i < form.count; ++i)
            values[i] = geometry->element(i);
        return values;
    }
    auto* collection =
        static_cast<QvCore::LiveArray*>(object.getAs(QvCore::LiveArray::kCollectionID));
    GeometryValues values{};
    if (collection && collection->getLength() >= std::uint32_t(form.count)) {
        for (int i = 0; i < form.count; ++i) {
            QvCore::Variant item;
            const int code = collection->getByIndex(std::uint32_t(i), item, nullptr);
            if (code != 0 && i == 0) throw RuntimeError(code);
            values[i] = toInteger(item);
        }
        return values;
    }
    form.readProperties(object, values);
    return values;
}

} // namespace

int roundToGeometryInt(double value) {
    return truncateToInt(value + 0.5);
}

// ---- Reading script values ----

QvCore::Variant GeometryValue::parseGeometryLiteral(const QvCore::String& text) {
    QvCore::Variant result;
    auto* object = new QvCore::LiveObject("Object");
    result.adoptLiveObject(object);
    QvCore::Error objectError;
    const int objectCode = object->parse(text, &objectError, QvCore::LiveObject::kFactoryFlags);
    if (objectCode == 0) return result;
    QvCore::Array array;
    if (array.parse(text, nullptr, QvCore::LiveObject::kFactoryFlags) == 0)
        return QvCore::Variant(std::move(array));
    throw RuntimeError(objectCode);
}

GeometryValues GeometryValue::readScriptValue(const QvCore::Variant& input, const Form& form) {
    QvCore::Variant value = input.isString() ? parseGeometryLiteral(input.getString()) : input;
    if (value.isScriptObject() || value.isLiveObject()) {
        QvCore::LiveObject* object = variantToLiveObject(value);
        if (!object) throw RuntimeError(QvCore::kErrBadArgument);
        value.adoptLiveObject(object);
        return readLiveObject(*object, form);
    }
    if (const QvCore::Array* items = value.getArray()) return readItems(*items, form.count);
    if (value.isRect() && form.takesRect) {
        const QvCore::Rect& rect = value.getRect();
        return {truncateToInt(rect.left), truncateToInt(rect.top), truncateToInt(rect.right),
                truncateToInt(rect.bottom)};
    }
    if (value.isPoint() && form.takesPoint)
        return {truncateToInt(value.getPoint().x), truncateToInt(value.getPoint().y), 0, 0};
    if (value.isNumber() && form.takesNumber) {
        const int side = value.getInteger();
        return {side, side, side, side};
    }
    throw RuntimeError(QvCore::kErrBadGeometry);
}

bool GeometryValue::hasNamed(QvCore::LiveObject& object, const char* name) {
    QvCore::Variant value;
    return getPropertyByName(object, name, value) == 0 && value.isDefined();
}

int GeometryValue::readNamedInt(QvCore::LiveObject& object, const char* name) {
    QvCore::Variant value;
    if (getPropertyByName(object, name, value) != 0 || value.isUndefined())
        throw RuntimeError(QvCore::kErrBadArgument);
    return toInteger(value);
}

// ---- The array ----

GeometryValue::GeometryValue(const char16_t* className, std::uint32_t interfaceID, int count,
                             bool storeUnsigned, const GeometryValues& values)
    : QvCore::LiveArray(QvCore::String(className), QvCore::fourCC("lnth")),
      mInterfaceID(interfaceID), mCount(count), mStoreUnsigned(storeUnsigned) {
    assert((count == 2 || count == 4) && "geometry values have 2 or 4 elements");
    // Built in one go: one allocation, each element written once.
    if (count == 2)
        getArray() = QvCore::Array{item(values[0]), item(values[1])};
    else
        getArray() =
            QvCore::Array{item(values[0]), item(values[1]), item(values[2]), item(values[3])};
}

void* GeometryValue::getAs(std::uint32_t id) {
    return id == mInterfaceID || id == kGeometryValueID ? this : QvCore::LiveArray::getAs(id);
}

const void* GeometryValue::getAs(std::uint32_t id) const {
    return id == mInterfaceID || id == kGeometryValueID ? this : QvCore::LiveArray::getAs(id);
}

bool GeometryValue::operator==(const QvCore::LiveObject& other) const {
    const auto* value = static_cast<const GeometryValue*>(other.getAs(mInterfaceID));
    return value && value->getObjectID() == getObjectID() && hasEqualItems(*value);
}

int GeometryValue::putLength(std::uint32_t, QvCore::Error* error) {
    return setError(QvCore::kErrReadOnly, getLengthID(), error);
}

int GeometryValue::putByIndex(std::uint32_t index, const QvCore::Variant& value,
                              QvCore::Error* error) {
    if (index >= std::uint32_t(mCount)) return setError(QvCore::kErrReadOnly, getLengthID(), error);
    setElement(int(index), value.getInteger());
    return invokeAutostore(error);
}

int GeometryValue::get(std::uint32_t id, QvCore::Variant& value, QvCore::Error* error) {
    if (id == getLengthID()) {
        value = QvCore::Variant(mCount);
        return 0;
    }
    value.clear();
    return setError(getMember(id, value), id, error);
}

int GeometryValue::put(std::uint32_t id, const QvCore::Variant& value, QvCore::Error* error) {
    if (id == getLengthID()) return setError(QvCore::kErrReadOnly, id, error);
    if (const int code = putMember(id, value.getInteger())) return setError(code, id, error);
    return invokeAutostore(error);
}

// ---- Readers ----

bool getGeometryPair(const QvCore::Variant& value, int& first, int& second) {
    QvCore::LiveObject* object = value.getLiveObject();
    if (!object) return false;
    const void* pair = object->getAs(Dimension::kInterfaceID);
    if (!pair) pair = object->getAs(Point::kInterfaceID);
    if (!pair) return false;
    const auto* geometry = static_cast<const GeometryValue*>(pair);
    first = geometry->element(0);
    second = geometry->element(1);
    return true;
}

bool getGeometryQuad(const QvCore::Variant& value, double out[4]) {
    QvCore::LiveObject* object = value.getLiveObject();
    if (!object) return false;
    const void* quad = object->getAs(Bounds::kInterfaceID);
    if (!quad) quad = object->getAs(Margins::kInterfaceID);
    if (!quad) return false;
    const auto* geometry = static_cast<const GeometryValue*>(quad);
    for (int i = 0; i < 4; ++i)
        out[i] = geometry->element(i);
    return true;
}

} // namespace Trelis
