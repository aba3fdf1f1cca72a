// ScriptText.h: text between QvCore::String (UTF-16) and Duktape's internal string bytes.
#pragma once

#include "qvcore/String.h"

#include "duktape.h"

namespace QvScript {

// Duktape keeps script strings as CESU-8: each UTF-16 code unit, surrogates included, as its own
// UTF-8-style sequence, except that text read from UTF-8 source may hold 4-byte sequences for
// characters beyond the BMP. Both directions keep every code unit, lone surrogates included.
class ScriptText {
public:
    static void push(duk_context* ctx, const QvCore::String& text);
    // The string at idx (which must be a string) as UTF-16.
    static QvCore::String get(duk_context* ctx, duk_idx_t idx);
    // The script's own text form of any value (ToString; may run script code and throw).
    static QvCore::String toText(duk_context* ctx, duk_idx_t idx);
};

} // namespace QvScript
