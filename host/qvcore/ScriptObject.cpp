// ScriptObject.cpp: default behaviour of engine-owned objects, NativeFunction and NativeObject.
#include "qvcore/ScriptObject.h"

#include "qvcore/Array.h"
#include "qvcore/ErrorCodes.h"
#include "qvcore/Variant.h"

namespace QvCore {

void ScriptObject::release() const {
    if (mRefCount.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
}

bool ScriptObject::isCallable() const {
    return getClassName() == String("Function");
}

int ScriptObject::call(const Variant&, const Array&, Variant& result, Error*) {
    result.clear();
    return kErrNotAFunction;
}

int ScriptObject::get(const String&, Variant& value, Error*) {
    value.clear();
    return kErrNotHandled;
}

int ScriptObject::put(const String&, const Variant&, Error*) {
    return kErrReadOnly;
}

void ScriptObject::enumerate(std::vector<String>&) const {}

String ScriptObject::toString() const {
    return String("[object ") + getClassName() + "]";
}

int NativeFunction::call(const Variant& thisValue, const Array& args, Variant& result,
                         Error* error) {
    result.clear();
    return mBody ? mBody(thisValue, args, result, error) : 0;
}

int NativeObject::get(const String& name, Variant& value, Error*) {
    const Variant* found = mProperties.lookup(name);
    value = found ? *found : Variant();
    return found ? 0 : kErrNotHandled;
}

int NativeObject::put(const String& name, const Variant& value, Error*) {
    mProperties.set(name, value);
    return 0;
}

void NativeObject::enumerate(std::vector<String>& names) const {
    mProperties.forEach([&](const String& name, const Variant&) { names.push_back(name); });
}

} // namespace QvCore
