// RuntimeError.h: the toolkit's exception, an error list thrown inside and pushed at the boundary.
#pragma once

#include "model/ErrorCodes.h"
#include "qvcore/Error.h"

#include <exception>
#include <new>
#include <type_traits>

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

// Pushes every entry of the error onto the caller's list (when one is given) and answers its
// code.
int reportError(const RuntimeError& error, QvCore::Error* callerError);

// What an entry point answers for the exceptions that are neither RuntimeError nor
// std::bad_alloc. A code of 0 lets that kind pass on, as the script engine's own unwinding must.
struct BoundaryCodes {
    int otherException = 0; // any other std::exception
    int anythingElse = 0;   // what is not a std::exception
};

// The one catch of every entry point: runs the body, which answers a code (or nothing, for 0).
// A RuntimeError answers reportError's code, running out of memory -28, and the other exceptions
// the entry point's codes; a code made here is pushed onto the caller's list like an error's.
template <class Body>
int catchAtBoundary(QvCore::Error* error, Body&& body, const BoundaryCodes& codes = {}) {
    int code = 0;
    try {
        if constexpr (std::is_void_v<decltype(body())>) {
            body();
            return 0;
        } else {
            return body();
        }
    } catch (const RuntimeError& failure) {
        return reportError(failure, error);
    } catch (const std::bad_alloc&) {
        code = kErrOutOfMemory;
    } catch (const std::exception&) {
        if (codes.otherException == 0) throw;
        code = codes.otherException;
    } catch (...) {
        if (codes.anythingElse == 0) throw;
        code = codes.anythingElse;
    }
    if (error) error->push(code);
    return code;
}

} // namespace Trelis
