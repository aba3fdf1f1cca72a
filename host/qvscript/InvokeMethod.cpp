// InvokeMethod.cpp: running a named method of a script object or live object for the host.
#include "qvscript/InvokeMethod.h"

#include "qvcore/ErrorCodes.h"
#include "qvcore/LiveObject.h"
#include "qvcore/ScriptObject.h"

namespace QvScript {

// Runs a member by name for the host: a live object is handed the name to call itself, while on a
// script object the member is fetched first and then called with that object as `this`.
int invokeScriptObjMethod(void*, QvCore::Variant* object, const char* methodName,
                          const QvCore::Array* args, QvCore::Variant* result,
                          QvCore::Error* error) {
    QvCore::Variant ignored;
    // The callees need somewhere to write, so a caller that passes no result gets a throwaway one.
    QvCore::Variant& out = result ? *result : ignored;
    out.clear();
    QvCore::String name = QvCore::String::fromUTF8(methodName ? methodName : "");
    const QvCore::Array noArguments;
    const QvCore::Array& arguments = args ? *args : noArguments;
    if (object && object->isLiveObject())
        return object->getLiveObject()->call(name, arguments, out, error);
    QvCore::ScriptObject* script = object ? object->getScriptObject() : nullptr;
    if (!script) {
        if (error) error->push(QvCore::kErrNotAnObject, name);
        return QvCore::kErrNotAnObject;
    }
    QvCore::Variant method;
    // With a null error list the lookup's own failure, such as a throwing getter, adds no entry;
    // the caller sees only the not-a-function one.
    if (script->get(name, method, nullptr) != 0 || !method.isScriptObject() ||
        !method.getScriptObject()->isCallable()) {
        if (error) error->push(QvCore::kErrNotAFunction, name);
        return QvCore::kErrNotAFunction;
    }
    return method.getScriptObject()->call(*object, arguments, out, error);
}

} // namespace QvScript
