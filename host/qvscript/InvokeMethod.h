// InvokeMethod.h: the host's callback that runs a method of a script object.
#pragma once

#include "qvcore/Array.h"
#include "qvcore/Error.h"
#include "qvcore/Variant.h"

namespace QvScript {

// Fits ApplicationCallbackFunctions::invokeScriptObjMethodFunction: calls object[methodName]
// with `this` = object and args, into result. Script objects of any engine and live objects are
// served; clientData is not used. Codes: 55 when object is not an object, 24 when it has no
// callable member of that name (both pushed with the name), else the method's own code.
int invokeScriptObjMethod(void* clientData, QvCore::Variant* object, const char* methodName,
                          const QvCore::Array* args, QvCore::Variant* result, QvCore::Error* error);

} // namespace QvScript
