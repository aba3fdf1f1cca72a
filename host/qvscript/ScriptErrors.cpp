// ScriptErrors.cpp: script exceptions that carry runtime error entries.
#include "qvscript/ScriptErrors.h"

#include "qvscript/ScriptText.h"

#include "qvcore/ErrorCodes.h"

#include <cmath>
#include <cstdarg>

namespace QvScript {

namespace {

// Carries a runtime error through a script and back out. The throwing side builds an Error object,
// stores code, value and member id on it as properties, and unwinds through Duktape. The reading
// side looks for the same keys on whatever was thrown and rebuilds the entry from them. The code
// sits under a plain key that scripts can read and set, the other two under hidden symbols.
constexpr const char* kCodeKey = "number";
constexpr const char* kValueKey = DUK_HIDDEN_SYMBOL("qvValue");
constexpr const char* kMemberKey = DUK_HIDDEN_SYMBOL("qvMember");

} // namespace

void ScriptErrors::throwCode(duk_context* ctx, int code, const QvCore::Error& error,
                             const QvCore::String& memberName) {
    QvCore::Error::Entry entry;
    entry.code = code;
    if (!error.isEmpty()) entry = error[0];
    if (!entry.hasValue && !memberName.isEmpty()) {
        entry.hasValue = true;
        entry.value = memberName;
    }
    std::string message = QvCore::Error::getText(entry).toUTF8();
    // No C file and line: Duktape then blames the script line that made the call.
    duk_push_error_object_raw(ctx, DUK_ERR_ERROR, nullptr, 0, "%s", message.c_str());
    duk_push_int(ctx, entry.code);
    duk_put_prop_string(ctx, -2, kCodeKey);
    if (entry.hasValue) {
        ScriptText::push(ctx, entry.value);
        duk_put_prop_string(ctx, -2, kValueKey);
    }
    // Written for every entry, because describe takes a numeric member id as the mark of a runtime
    // error. Pushed as a double since an unsigned 32-bit id may not fit duk_push_int.
    duk_push_number(ctx, entry.memberID);
    duk_put_prop_string(ctx, -2, kMemberKey);
    (void)duk_throw(ctx);
    __builtin_unreachable(); // duk_throw unwinds; its C++ build just does not say so
}

void ScriptErrors::throwCode(duk_context* ctx, int code, const QvCore::String& value) {
    QvCore::Error error;
    error.push(code, value);
    throwCode(ctx, code, error, QvCore::String());
}

void ScriptErrors::throwError(duk_context* ctx, duk_errcode_t kind, const char* format, ...) {
    va_list args;
    va_start(args, format);
    duk_push_error_object_va_raw(ctx, kind, nullptr, 0, format, args);
    va_end(args);
    (void)duk_throw(ctx);
    __builtin_unreachable();
}

void ScriptErrors::describe(duk_context* ctx, duk_idx_t idx, ScriptFailure& failure,
                            QvCore::Error::Entry& entry) {
    failure.message = ScriptText::toText(ctx, idx);
    entry = QvCore::Error::Entry();
    entry.code = QvCore::kErrScript;
    entry.hasValue = true;
    entry.value = failure.message;
    if (duk_is_object(ctx, idx)) {
        if (duk_get_prop_string(ctx, idx, "fileName") && duk_is_string(ctx, -1))
            failure.fileName = ScriptText::get(ctx, -1);
        // The lookup pushes undefined even for a missing property, so the pop is due either way.
        duk_pop(ctx);
        if (duk_get_prop_string(ctx, idx, "lineNumber") && duk_is_number(ctx, -1))
            failure.line = duk_get_int(ctx, -1);
        duk_pop(ctx);
        // A code the runtime raised comes back with its own entry.
        if (duk_get_prop_string(ctx, idx, kMemberKey) && duk_is_number(ctx, -1)) {
            entry.memberID = static_cast<std::uint32_t>(duk_get_number(ctx, -1));
            // The message set above must not pass for the entry's value: an error raised without a
            // value comes back without one.
            entry.hasValue = false;
            entry.value = QvCore::String();
            if (duk_get_prop_string(ctx, idx, kValueKey) && duk_is_string(ctx, -1)) {
                entry.hasValue = true;
                entry.value = ScriptText::get(ctx, -1);
            }
            duk_pop(ctx);
            // Stands only when the code property read below is missing or unusable.
            entry.code = QvCore::kErrGeneral;
        }
        duk_pop(ctx);
        // A script may set a code of its own on what it throws.
        if (duk_get_prop_string(ctx, idx, kCodeKey) && duk_is_number(ctx, -1)) {
            // Only whole, non-zero numbers within int range replace the code: 24 does, while 2.5,
            // 0, NaN and 3e9 leave it as it was.
            double number = duk_get_number(ctx, -1);
            if (number == std::floor(number) && number != 0 && std::fabs(number) < 2147483647.0)
                entry.code = static_cast<int>(number);
        }
        duk_pop(ctx);
    }
    failure.code = entry.code;
}

} // namespace QvScript
