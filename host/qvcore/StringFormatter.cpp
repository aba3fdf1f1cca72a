// StringFormatter.cpp: printf conversions into UTF-16 (specification parsing, integers, floating
// point, texts).
#include "qvcore/StringFormatter.h"

#include "qvcore/Utf8.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cstring>

namespace QvCore {

namespace {

// Widths and precisions beyond these would only serve to exhaust memory.
constexpr int kMaxWidth = 65535;
constexpr int kMaxFloatPrecision = 100;

enum class Length { None, Char, Short, Long, LongLong, Size, Max, PtrDiff, LongDouble };

struct Spec {
    bool left = false;
    bool plus = false;
    bool space = false;
    bool alternate = false;
    bool zero = false;
    int width = 0;
    int precision = -1; // -1: not given
    bool widthFromArg = false;
    bool precisionFromArg = false;
    Length length = Length::None;
    char conversion = 0;
};

bool isConversion(char c) {
    return c != 0 && std::strchr("diuxXocsfFeEgGp", c) != nullptr;
}

int readNumber(const char*& p) {
    int value = 0;
    while (*p >= '0' && *p <= '9') {
        if (value <= kMaxWidth) value = value * 10 + (*p - '0');
        ++p;
    }
    return value > kMaxWidth ? kMaxWidth : value;
}

// Parses the conversion after '%'. Answers false, consuming nothing, when it is malformed.
bool parseSpec(const char*& p, Spec& spec) {
    const char* s = p;
    for (;; ++s) {
        if (*s == '-')
            spec.left = true;
        else if (*s == '+')
            spec.plus = true;
        else if (*s == ' ')
            spec.space = true;
        else if (*s == '#')
            spec.alternate = true;
        else if (*s == '0')
            spec.zero = true;
        else
            break;
    }
    if (*s == '*') {
        spec.widthFromArg = true;
        ++s;
    } else {
        spec.width = readNumber(s);
    }
    if (*s == '.') {
        ++s;
        if (*s == '*') {
            spec.precisionFromArg = true;
            ++s;
        } else {
            spec.precision = readNumber(s);
        }
    }
    switch (*s) {
    case 'h':
        spec.length = s[1] == 'h' ? Length::Char : Length::Short;
        s += s[1] == 'h' ? 2 : 1;
        break;
    case 'l':
        spec.length = s[1] == 'l' ? Length::LongLong : Length::Long;
        s += s[1] == 'l' ? 2 : 1;
        break;
    case 'z': spec.length = Length::Size, ++s; break;
    case 'j': spec.length = Length::Max, ++s; break;
    case 't': spec.length = Length::PtrDiff, ++s; break;
    case 'L': spec.length = Length::LongDouble, ++s; break;
    default: break;
    }
    if (!isConversion(*s)) return false;
    spec.conversion = *s;
    p = s + 1;
    return true;
}

// ---- Output helpers ----

void appendAscii(std::u16string& out, const char* text, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
        out += static_cast<char16_t>(text[i]);
}

void pad(std::u16string& out, int count, char16_t unit) {
    if (count > 0) out.append(static_cast<std::size_t>(count), unit);
}

// Lays out sign/prefix, leading zeros and body within the width.
void appendPadded(std::u16string& out, const Spec& spec, const char* prefix, int zeros,
                  const char* body, std::size_t bodyLength, bool zeroPad) {
    int prefixLength = static_cast<int>(std::strlen(prefix));
    int content = prefixLength + zeros + static_cast<int>(bodyLength);
    int fill = spec.width - content;
    if (zeroPad && !spec.left && fill > 0) {
        zeros += fill;
        fill = 0;
    }
    if (!spec.left) pad(out, fill, u' ');
    appendAscii(out, prefix, static_cast<std::size_t>(prefixLength));
    pad(out, zeros, u'0');
    appendAscii(out, body, bodyLength);
    if (spec.left) pad(out, fill, u' ');
}

// ---- Integers ----

void appendInteger(std::u16string& out, const Spec& spec, bool negative, std::uint64_t magnitude) {
    char digits[24];
    int base = spec.conversion == 'o'                               ? 8
               : (spec.conversion == 'x' || spec.conversion == 'X') ? 16
                                                                    : 10;
    const char* alphabet = spec.conversion == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
    char* end = digits + sizeof(digits);
    char* begin = end;
    for (std::uint64_t v = magnitude; v != 0; v /= static_cast<unsigned>(base))
        *--begin = alphabet[v % static_cast<unsigned>(base)];
    if (magnitude == 0 && spec.precision != 0) *--begin = '0';
    int count = static_cast<int>(end - begin);

    const char* prefix = "";
    if (negative)
        prefix = "-";
    else if (spec.plus && (spec.conversion == 'd' || spec.conversion == 'i'))
        prefix = "+";
    else if (spec.space && (spec.conversion == 'd' || spec.conversion == 'i'))
        prefix = " ";
    else if (spec.alternate && magnitude != 0 && base == 16)
        prefix = spec.conversion == 'X' ? "0X" : "0x";

    int zeros = spec.precision > count ? spec.precision - count : 0;
    if (spec.alternate && base == 8 && zeros == 0 && (count == 0 || *begin != '0')) zeros = 1;
    appendPadded(out, spec, prefix, zeros, begin, static_cast<std::size_t>(count),
                 spec.zero && spec.precision < 0);
}

void formatSigned(std::u16string& out, const Spec& spec, va_list& args) {
    long long value;
    switch (spec.length) {
    case Length::Char: value = static_cast<signed char>(va_arg(args, int)); break;
    case Length::Short: value = static_cast<short>(va_arg(args, int)); break;
    case Length::Long: value = va_arg(args, long); break;
    case Length::LongLong: value = va_arg(args, long long); break;
    case Length::Size: value = static_cast<long long>(va_arg(args, std::size_t)); break;
    case Length::Max: value = va_arg(args, std::intmax_t); break;
    case Length::PtrDiff: value = va_arg(args, std::ptrdiff_t); break;
    default: value = va_arg(args, int); break;
    }
    std::uint64_t magnitude =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    appendInteger(out, spec, value < 0, magnitude);
}

void formatUnsigned(std::u16string& out, const Spec& spec, va_list& args) {
    std::uint64_t value;
    switch (spec.length) {
    case Length::Char: value = static_cast<unsigned char>(va_arg(args, unsigned)); break;
    case Length::Short: value = static_cast<unsigned short>(va_arg(args, unsigned)); break;
    case Length::Long: value = va_arg(args, unsigned long); break;
    case Length::LongLong: value = va_arg(args, unsigned long long); break;
    case Length::Size: value = va_arg(args, std::size_t); break;
    case Length::Max: value = va_arg(args, std::uintmax_t); break;
    case Length::PtrDiff: value = static_cast<std::uint64_t>(va_arg(args, std::ptrdiff_t)); break;
    default: value = va_arg(args, unsigned); break;
    }
    appendInteger(out, spec, false, value);
}

void formatPointer(std::u16string& out, const Spec& spec, va_list& args) {
    const void* pointer = va_arg(args, const void*);
    if (!pointer) {
        appendPadded(out, spec, "", 0, "(nil)", 5, false);
        return;
    }
    Spec hex = spec;
    hex.conversion = 'x';
    hex.alternate = true;
    appendInteger(out, hex, false, reinterpret_cast<std::uintptr_t>(pointer));
}

// ---- Floating point ----

void formatFloat(std::u16string& out, const Spec& spec, va_list& args) {
    double value = spec.length == Length::LongDouble
                       ? static_cast<double>(va_arg(args, long double))
                       : va_arg(args, double);
    int precision = spec.precision < 0 ? 6 : std::min(spec.precision, kMaxFloatPrecision);
    char lower = static_cast<char>(spec.conversion | 0x20);
    std::chars_format style = lower == 'f'   ? std::chars_format::fixed
                              : lower == 'e' ? std::chars_format::scientific
                                             : std::chars_format::general;
    if (lower == 'g' && precision == 0) precision = 1;

    char buffer[512];
    auto result = std::to_chars(buffer, buffer + sizeof(buffer), value, style, precision);
    char* end = result.ptr; // the buffer holds any double at the precision bound
    bool negative = buffer[0] == '-';
    char* body = buffer + (negative ? 1 : 0);
    bool finite = body[0] >= '0' && body[0] <= '9';

    // '#' keeps the decimal point when no digits follow it (not done for %g).
    char withPoint[sizeof(buffer) + 1];
    if (spec.alternate && precision == 0 && lower != 'g' && finite) {
        char* exponent = std::find(body, end, 'e');
        std::size_t head = static_cast<std::size_t>(exponent - body);
        std::memcpy(withPoint, body, head);
        withPoint[head] = '.';
        std::memcpy(withPoint + head + 1, exponent, static_cast<std::size_t>(end - exponent));
        end = withPoint + (end - body) + 1;
        body = withPoint;
    }
    if (spec.conversion != lower) {
        for (char* c = body; c != end; ++c)
            if (*c >= 'a' && *c <= 'z') *c = static_cast<char>(*c - 0x20);
    }
    const char* prefix = negative ? "-" : spec.plus ? "+" : spec.space ? " " : "";
    appendPadded(out, spec, prefix, 0, body, static_cast<std::size_t>(end - body),
                 spec.zero && finite);
}

// ---- Texts and characters ----

void appendTextPadded(std::u16string& out, const Spec& spec, const std::u16string& text) {
    int fill = spec.width - static_cast<int>(text.size());
    if (!spec.left) pad(out, fill, u' ');
    out += text;
    if (spec.left) pad(out, fill, u' ');
}

void formatNarrowText(std::u16string& out, const Spec& spec, va_list& args) {
    const char* text = va_arg(args, const char*);
    if (!text) text = "(null)";
    // With a precision, the text need not be terminated within it.
    std::size_t count = 0;
    if (spec.precision < 0)
        count = std::strlen(text);
    else
        while (count < static_cast<std::size_t>(spec.precision) && text[count])
            ++count;
    std::u16string decoded;
    Utf8::decodeInto(std::string_view(text, count), decoded, nullptr);
    appendTextPadded(out, spec, decoded);
}

void formatWideText(std::u16string& out, const Spec& spec, va_list& args) {
    const char16_t* text = va_arg(args, const char16_t*);
    if (!text) text = u"(null)";
    std::size_t count = 0;
    while ((spec.precision < 0 || count < static_cast<std::size_t>(spec.precision)) && text[count])
        ++count;
    if (spec.width <= static_cast<int>(count)) {
        out.append(text, count); // the common "%ls": no temporary
        return;
    }
    appendTextPadded(out, spec, std::u16string(text, count));
}

void formatCharacter(std::u16string& out, const Spec& spec, va_list& args) {
    int value = va_arg(args, int);
    char16_t unit = spec.length == Length::Long ? static_cast<char16_t>(value)
                                                : static_cast<char16_t>(value & 0xFF);
    appendTextPadded(out, spec, std::u16string(1, unit));
}

void formatOne(std::u16string& out, Spec& spec, va_list& args) {
    if (spec.widthFromArg) {
        int width = va_arg(args, int);
        if (width < 0) {
            spec.left = true;
            width = width == INT_MIN ? kMaxWidth : -width;
        }
        spec.width = std::min(width, kMaxWidth);
    }
    if (spec.precisionFromArg) {
        int precision = va_arg(args, int);
        spec.precision = precision < 0 ? -1 : std::min(precision, kMaxWidth);
    }
    switch (spec.conversion) {
    case 'd':
    case 'i': formatSigned(out, spec, args); break;
    case 'u':
    case 'o':
    case 'x':
    case 'X': formatUnsigned(out, spec, args); break;
    case 'p': formatPointer(out, spec, args); break;
    case 'c': formatCharacter(out, spec, args); break;
    case 's':
        if (spec.length == Length::Long)
            formatWideText(out, spec, args);
        else
            formatNarrowText(out, spec, args);
        break;
    default: formatFloat(out, spec, args); break;
    }
}

} // namespace

void StringFormatter::format(std::u16string& out, const char* format, va_list args) {
    if (!format) return;
    va_list ap;
    va_copy(ap, args);
    const char* p = format;
    while (*p) {
        const char* run = p;
        bool ascii = true;
        while (*p && *p != '%')
            ascii &= static_cast<unsigned char>(*p++) < 0x80;
        if (ascii)
            appendAscii(out, run, static_cast<std::size_t>(p - run));
        else
            Utf8::decodeInto(std::string_view(run, static_cast<std::size_t>(p - run)), out,
                             nullptr);
        if (!*p) break;
        ++p; // the '%'
        if (*p == '%') {
            out += u'%';
            ++p;
            continue;
        }
        Spec spec;
        if (parseSpec(p, spec))
            formatOne(out, spec, ap);
        else
            out += u'%'; // malformed: the rest is copied as plain text
    }
    va_end(ap);
}

} // namespace QvCore
