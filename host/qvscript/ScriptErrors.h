// ScriptErrors.h: runtime error codes as script exceptions, and script exceptions as codes.
#pragma once

#include "qvscript/Engine.h"

#include "qvcore/Error.h"
#include "qvcore/String.h"

#include "duktape.h"

#include <exception>
#include <string>

namespace QvScript {

class ScriptErrors {
public:
    // Throws an Error whose message is the text of error's first entry (code's own text when
    // error is empty; memberName stands in for a missing "%1" value) and whose `number` is the
    // code. The entry itself rides along, so that a caller outside the script gets it back.
    [[noreturn]] static void throwCode(duk_context* ctx, int code, const QvCore::Error& error,
                                       const QvCore::String& memberName);
    [[noreturn]] static void throwCode(duk_context* ctx, int code, const QvCore::String& value);
    // Throws an error of kind (DUK_ERR_TYPE_ERROR, DUK_ERR_RANGE_ERROR...) with a printf-style
    // message, blamed on the script line that made the call rather than on the bridge's source.
    [[noreturn]] static void throwError(duk_context* ctx, duk_errcode_t kind, const char* format,
                                        ...) __attribute__((format(printf, 3, 4)));

    // Runs a call into the runtime (a live object's get, put, call or construction) and answers
    // its code. A C++ exception that leaves the call is thrown on as an Error with the
    // exception's own message, which Duktape would otherwise wrap in a note of its own; only
    // standard exceptions are caught, so Duktape's own unwinding passes untouched.
    template <class Call> static int runtimeCall(duk_context* ctx, Call&& call) {
        std::string failure;
        try {
            return call();
        } catch (const std::exception& exception) {
            failure = exception.what();
        }
        throwError(ctx, DUK_ERR_ERROR, "%s", failure.c_str());
    }

    // Reads the thrown value at idx (which must be absolute): the failure for the engine's
    // record and the entry for the caller's error list. May run script code (getters, toString)
    // and throw, so it runs protected.
    static void describe(duk_context* ctx, duk_idx_t idx, ScriptFailure& failure,
                         QvCore::Error::Entry& entry);
};

} // namespace QvScript
