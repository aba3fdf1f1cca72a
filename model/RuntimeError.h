// RuntimeError.h: the toolkit's exception, an error list thrown inside and pushed at the boundary.
#pragma once

#include "qvcore/Error.h"

namespace QvCore {
class Variant;
}

namespace Trelis {

// A QvCore::Error whose first entry carries the code and, when given, the "%1" value. Thrown by
// value inside the toolkit; every entry point catches it by reference (see catchAtBoundary).
class RuntimeError : public QvCore::Error {
public:
    explicit RuntimeError(const QvCore::Error& error);
    explicit RuntimeError(int code);
    RuntimeError(int code, const QvCore::Variant& value);
    RuntimeError(int code, const QvCore::String& text);

    int getError() const { return getCode(); }
};

// The boundary pattern: pushes every entry of the error onto the caller's list (when one is
// given) and answers its code.
int reportError(const RuntimeError& error, QvCore::Error* callerError);

} // namespace Trelis
