// Font.h: fonts with fixed metrics, so that every measured size can be worked out by hand.
#pragma once

#include "inkrig/RefCounted.h"

#include <boost/intrusive_ptr.hpp>

#include <string>

namespace inkrig {

// The metrics depend only on the size s, never on the name or style:
//   advance of every UTF-16 code unit (CR, LF and spaces included) = s / 2
//   ascent = 3/4 s, descent = 1/4 s, line height = ascent + descent = s
// All of these are exact in binary floating point for whole and half sizes.
class FontInterface : public RefCounted {
public:
    FontInterface(const std::u16string& name, int style, float size)
        : mName(name), mStyle(style), mSize(size) {}

    const std::u16string& GetName() const { return mName; }
    int GetStyle() const { return mStyle; }
    float GetSize() const { return mSize; }
    float GetAdvance() const { return mSize / 2; }
    float GetAscent() const { return mSize * 0.75f; }
    float GetDescent() const { return mSize * 0.25f; }
    float GetLineHeight() const { return GetAscent() + GetDescent(); }
    // The width of the text as one run: length code units, or up to the terminating zero when
    // length is negative. Line ends count like any other code unit.
    float GetStringWidth(const char16_t* text, int length = -1) const;
    // The number of lines of the text wrapped to the width, times the line height (see
    // CountWrappedLines).
    float GetWrappedHeight(const char16_t* text, float width) const;
    // Lines end at CR, LF and CR LF; an empty text, and an empty line, are one line. Inside a
    // line, a wrapped line holds floor(width / advance) code units (at least one): it breaks at the
    // last space that fits, else inside the word, and the spaces at a break are dropped.
    int CountWrappedLines(const char16_t* text, float width) const;

private:
    std::u16string mName;
    int mStyle;
    float mSize;
};

using FontP = boost::intrusive_ptr<FontInterface>;

} // namespace inkrig
