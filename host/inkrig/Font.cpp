// Font.cpp: the fixed metrics and the wrapping rule.
#include "inkrig/Font.h"

#include <algorithm>
#include <cmath>

namespace inkrig {

namespace {

// Measures text by counting code units and lines, then multiplying by the fixed advance or line
// height. CountWrappedLines splits the text at line ends and lets wrapLine count the rows of each
// piece.
size_t lengthOf(const char16_t* text) {
    return text ? std::char_traits<char16_t>::length(text) : 0;
}

int wrapLine(const char16_t* line, size_t length, size_t capacity) {
    if (length == 0) return 1;
    int lines = 0;
    size_t start = 0;
    while (start < length) {
        ++lines;
        if (length - start <= capacity) break;
        // A space at start + capacity ends a line that fits exactly.
        size_t next = start + capacity;
        // Stopping above start guarantees progress. With "ab cd" and capacity 2, the space at
        // index 2 ends the first row and the second starts at 3.
        for (size_t k = start + capacity; k > start; --k) {
            if (line[k] == u' ') {
                next = k;
                break;
            }
        }
        while (next < length && line[next] == u' ')
            ++next;
        start = next;
    }
    return lines;
}

} // namespace

float FontInterface::GetStringWidth(const char16_t* text, int length) const {
    const size_t units = length < 0 ? lengthOf(text) : static_cast<size_t>(length);
    return static_cast<float>(units) * GetAdvance();
}

float FontInterface::GetWrappedHeight(const char16_t* text, float width) const {
    return static_cast<float>(CountWrappedLines(text, width)) * GetLineHeight();
}

int FontInterface::CountWrappedLines(const char16_t* text, float width) const {
    const size_t length = lengthOf(text);
    const float advance = GetAdvance();
    const float fit = advance > 0 ? std::floor(width / advance) : 1.0f;
    // The cap keeps a huge width within the range of the conversion; a width below one advance
    // still gives 1.
    const size_t capacity = fit >= 1 ? static_cast<size_t>(std::min(fit, 1e9f)) : 1;
    int lines = 0;
    size_t start = 0;
    // Runs one step past the last unit to count the final line, so "a\n" makes two lines.
    for (size_t i = 0; i <= length; ++i) {
        if (i < length && text[i] != u'\r' && text[i] != u'\n') continue;
        lines += wrapLine(text + start, i - start, capacity);
        if (i + 1 < length && text[i] == u'\r' && text[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    return lines;
}

} // namespace inkrig
