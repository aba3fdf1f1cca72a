// Utf8.cpp: UTF-8 to UTF-16 and back, strict about malformed input.
#include "qvcore/Utf8.h"

namespace QvCore::Utf8 {

namespace {

constexpr char16_t kReplacement = 0xFFFD;

void appendCodePoint(std::u16string& out, char32_t cp) {
    if (cp < 0x10000) {
        out += static_cast<char16_t>(cp);
    } else {
        cp -= 0x10000;
        out += static_cast<char16_t>(0xD800 + (cp >> 10));
        out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    }
}

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

} // namespace

void decodeInto(std::string_view bytes, std::u16string& out, bool* ok) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = p + bytes.size();
    // Most text is ASCII: its leading run is widened in one step, without a check per unit.
    const auto* ascii = p;
    while (ascii < end && *ascii < 0x80)
        ++ascii;
    std::size_t at = out.size();
    out.resize(at + static_cast<std::size_t>(ascii - p));
    for (; p < ascii; ++p)
        out[at++] = static_cast<char16_t>(*p);
    while (p < end) {
        unsigned char lead = *p;
        if (lead < 0x80) {
            out += static_cast<char16_t>(lead);
            ++p;
            continue;
        }
        int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
        char32_t cp = extra == 3 ? (lead & 0x07) : extra == 2 ? (lead & 0x0F) : (lead & 0x1F);
        bool good = extra > 0 && lead < 0xF5 && end - p > extra;
        for (int i = 1; good && i <= extra; ++i) {
            good = (p[i] & 0xC0) == 0x80;
            cp = (cp << 6) | (p[i] & 0x3F);
        }
        static constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
        if (good && (cp < kMinimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)))
            good = false;
        if (!good) {
            out += kReplacement;
            if (ok) *ok = false;
            ++p;
            continue;
        }
        appendCodePoint(out, cp);
        p += extra + 1;
    }
}

std::u16string decode(std::string_view bytes, bool* ok) {
    std::u16string out;
    out.reserve(bytes.size());
    decodeInto(bytes, out, ok);
    return out;
}

bool encode(std::u16string_view units, std::string& out, OnBadUnit onBad) {
    out.reserve(out.size() + units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t cp = units[i];
        if (cp >= 0xD800 && cp <= 0xDFFF) {
            bool paired = cp < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
                          units[i + 1] <= 0xDFFF;
            if (paired) {
                cp = 0x10000 + ((cp - 0xD800) << 10) + (units[++i] - 0xDC00);
            } else if (onBad == OnBadUnit::Fail) {
                return false;
            } else {
                cp = kReplacement;
            }
        }
        appendUtf8(out, cp);
    }
    return true;
}

} // namespace QvCore::Utf8
