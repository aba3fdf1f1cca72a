// ScriptText.cpp: CESU-8 encoding and decoding for Duktape strings.
#include "qvscript/ScriptText.h"

#include <string>

namespace QvScript {

namespace {

// Converts between UTF-16 units and the bytes Duktape stores. Encoding treats each unit by itself
// and never joins surrogate pairs; decoding reads one sequence at a time and splits only 4-byte
// ones into a pair.
void appendUnit(std::string& out, char16_t unit) {
    if (unit < 0x80) {
        out += static_cast<char>(unit);
    } else if (unit < 0x800) {
        // U+00E9 becomes C3 A9: the top five bits go into the lead byte, the low six into the
        // second.
        out += static_cast<char>(0xC0 | (unit >> 6));
        out += static_cast<char>(0x80 | (unit & 0x3F));
    } else {
        // Surrogates land here as well: D83D becomes ED A0 BD.
        out += static_cast<char>(0xE0 | (unit >> 12));
        out += static_cast<char>(0x80 | ((unit >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (unit & 0x3F));
    }
}

// Length of the sequence a lead byte starts, and the bits it carries; 0 for a stray byte.
int sequenceLength(unsigned char lead, char32_t& bits) {
    if (lead < 0x80) return bits = lead, 1;
    if ((lead & 0xE0) == 0xC0) return bits = lead & 0x1F, 2;
    if ((lead & 0xF0) == 0xE0) return bits = lead & 0x0F, 3;
    if ((lead & 0xF8) == 0xF0) return bits = lead & 0x07, 4;
    return 0;
}

} // namespace

void ScriptText::push(duk_context* ctx, const QvCore::String& text) {
    const std::u16string& units = text.u16();
    std::string bytes;
    bytes.reserve(units.size());
    for (char16_t unit : units)
        appendUnit(bytes, unit);
    // The explicit length keeps zero characters inside the text.
    duk_push_lstring(ctx, bytes.data(), bytes.size());
}

QvCore::String ScriptText::get(duk_context* ctx, duk_idx_t idx) {
    duk_size_t size = 0;
    const char* data = duk_get_lstring(ctx, idx, &size);
    std::u16string units;
    // Enough for any input, as no byte yields more than one unit.
    units.reserve(size);
    const auto* bytes = reinterpret_cast<const unsigned char*>(data);
    for (duk_size_t i = 0; i < size;) {
        char32_t code = 0;
        int length = sequenceLength(bytes[i], code);
        // The length test also stops a truncated sequence from reading past the end; only one byte
        // is skipped, so decoding resumes at the next.
        if (length == 0 || i + length > size) {
            units += u'\uFFFD'; // Duktape never stores these; be safe with foreign bytes
            ++i;
            continue;
        }
        for (int k = 1; k < length; ++k)
            code = (code << 6) | (bytes[i + k] & 0x3F);
        i += length;
        // U+1F600 leaves F600 after the subtraction, which gives D83D and DE00.
        if (code > 0xFFFF) {
            code -= 0x10000;
            units += static_cast<char16_t>(0xD800 + (code >> 10));
            units += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
        } else {
            units += static_cast<char16_t>(code);
        }
    }
    return QvCore::String(std::move(units));
}

QvCore::String ScriptText::toText(duk_context* ctx, duk_idx_t idx) {
    // duk_to_string converts in place, so a copy is converted and the caller's value stays as it
    // was.
    duk_dup(ctx, idx);
    duk_to_string(ctx, -1);
    QvCore::String text = get(ctx, -1);
    duk_pop(ctx);
    return text;
}

} // namespace QvScript
