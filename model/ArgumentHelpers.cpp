// ArgumentHelpers.cpp: checks of script arguments.
#include "model/ArgumentHelpers.h"

#include "model/RuntimeError.h"
#include "qvcore/ErrorCodes.h"
#include "qvcore/LiveObject.h"
#include "qvcore/ScriptObject.h"

#include <cmath>
#include <vector>

namespace Trelis {

namespace {

// Whether the value is a finite number; a non-number throws the runtime's code.
void requireFiniteNumber(const QvCore::Variant& value, bool codeCarriesValue) {
    if (const int code = value.validate(QvCore::Variant::kNumber)) {
        if (codeCarriesValue) throw RuntimeError(code, value);
        throw RuntimeError(code);
    }
    // Finiteness first: NaN and the infinities are not integers either, but 19 says why.
    if (!std::isfinite(value.getDouble())) throw RuntimeError(QvCore::kErrBadArgument, value);
}

} // namespace

void getRequiredArg(QvCore::Variant& value, const QvCore::Array& arguments, int index) {
    if (index < 0 || index >= arguments.length() || arguments[index].isUndefined())
        throw RuntimeError(QvCore::kErrMissingArgument);
    value = arguments[index];
}

int validateVariant(const QvCore::Variant& value, int type) {
    if (const int code = value.validate(type)) throw RuntimeError(code, value);
    return 0;
}

int getCheckedInt(const QvCore::Variant& value) {
    requireFiniteNumber(value, false);
    if (!value.isInteger()) throw RuntimeError(QvCore::kErrOutOfRange, value);
    return value.getInteger();
}

int getCheckedIntInRange(const QvCore::Variant& value, int min, int max) {
    const int result = getCheckedInt(value);
    if (result < min || result > max) throw RuntimeError(QvCore::kErrOutOfRange, value);
    return result;
}

unsigned getCheckedUInt(const QvCore::Variant& value) {
    requireFiniteNumber(value, false);
    if (!value.isUInteger()) throw RuntimeError(QvCore::kErrOutOfRange, value);
    return value.getUInteger();
}

double getFiniteDouble(const QvCore::Variant& value) {
    if (!std::isfinite(value.getDouble())) throw RuntimeError(QvCore::kErrBadArgument, value);
    return value.getDouble();
}

double getCheckedDouble(const QvCore::Variant& value, bool nonNegative) {
    requireFiniteNumber(value, true);
    const double result = value.getDouble();
    if (nonNegative && result < 0) throw RuntimeError(QvCore::kErrOutOfRange, value);
    return result;
}

double getCheckedDoubleInRange(const QvCore::Variant& value, double min, double max) {
    requireFiniteNumber(value, true);
    const double result = value.getDouble();
    if (result < min || result > max) throw RuntimeError(QvCore::kErrOutOfRange, value);
    return result;
}

QvCore::String argStringAt(const QvCore::Variant& value) {
    return value.getString();
}

std::unique_ptr<QvCore::Array> variantToArray(const QvCore::Variant& value) {
    const QvCore::Array* array = value.getArray();
    return array ? std::make_unique<QvCore::Array>(*array) : nullptr;
}

QvCore::LiveObject* variantToLiveObject(const QvCore::Variant& value) {
    if (QvCore::LiveObject* object = value.getLiveObject()) {
        object->addRef();
        return object;
    }
    QvCore::ScriptObject* script = value.getScriptObject();
    if (!script || script->getClassName() != "Object") return nullptr;
    std::vector<QvCore::String> names;
    script->enumerate(names);
    auto* copy = new QvCore::LiveObject("Object");
    for (const QvCore::String& name : names) {
        QvCore::Variant property;
        if (script->get(name, property, nullptr) != 0 || copy->put(name, property) != 0) {
            copy->release();
            return nullptr;
        }
    }
    return copy;
}

int getPropertyByName(QvCore::LiveObject& object, const QvCore::String& name,
                      QvCore::Variant& value) {
    QvCore::MemberID id = 0;
    if (const int code = object.getIDForName(name, id, 0x10000)) return code;
    return object.get(id, value, nullptr);
}

int putPropertyByName(QvCore::LiveObject& object, const QvCore::String& name,
                      const QvCore::Variant& value) {
    QvCore::MemberID id = 0;
    if (const int code = object.createIDForName(name, id)) return code;
    return object.put(id, value, nullptr);
}

} // namespace Trelis
