// StringFormatter.h: the printf-style formatter behind String::print, writing UTF-16 directly.
#pragma once

#include <cstdarg>
#include <string>

namespace QvCore {

// Formats without the C library's printf, so that "%ls" takes UTF-16 text and numbers never
// follow the process locale. Each conversion takes exactly one argument of the type its
// specification names; malformed conversions are copied literally and take none.
class StringFormatter {
public:
    static void format(std::u16string& out, const char* format, va_list args);
};

} // namespace QvCore
