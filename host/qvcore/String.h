// String.h: the runtime's text, a sequence of UTF-16 code units, with its printf-style formatter.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace QvCore {

// A value type holding UTF-16 code units. Indexes and lengths are in code units; a failed search
// answers -1. Case mapping covers ASCII and Latin-1; other characters keep their case.
class String {
public:
    String() = default;
    String(const char* utf8); // implicit, so that literals read as text
    String(const char* utf8, std::size_t byteCount);
    String(const char16_t* text);
    String(const char16_t* text, std::size_t unitCount);
    String(std::u16string text);
    String(std::size_t count, char16_t unit);

    // Decodes UTF-8; malformed sequences become U+FFFD and clear *ok when given.
    static String fromUTF8(std::string_view bytes, bool* ok = nullptr);

    // ---- Formatting ----
    // Replaces the contents with the formatted text and returns *this. Conversions: d i u x X o c
    // s f F e E g G p %, flags "-+ #0", width and precision (numbers or '*'), length modifiers
    // hh h l ll z j t. "%s" takes UTF-8 char*, "%ls" takes const char16_t* (pass wstr()), "%lc" a
    // UTF-16 unit. Numbers always use the C locale. An unknown or incomplete conversion is copied
    // as it stands and consumes no argument; "%n" is not supported.
    String& print(const char* format, ...);
    String& vprint(const char* format, va_list args);
    // The same, appending to the current contents.
    String& append(const char* format, ...);
    String& vappend(const char* format, va_list args);

    // ---- Access ----
    const char16_t* wstr() const { return mUnits.c_str(); }
    const std::u16string& u16() const { return mUnits; }
    int length() const { return static_cast<int>(mUnits.size()); }
    bool isEmpty() const { return mUnits.empty(); }
    // Out-of-range indexes read 0.
    char16_t operator[](int index) const;
    void clear() { mUnits.clear(); }

    // ---- Building ----
    String& operator+=(const String& other);
    String& operator+=(char16_t unit);
    String& insert(int position, const String& text); // position clamped to [0, length]
    String& remove(int start, int count = -1);        // -1: to the end

    // ---- Searching and slicing ----
    int find(const String& what, int from = 0) const;
    int findLast(const String& what) const;
    int findAny(const String& units, int from = 0) const;     // first unit that is one of `units`
    String substr(int start, int count = -1) const;           // clamped; -1: to the end
    std::vector<String> split(const String& separator) const; // empty separator: one piece
    bool startsWith(const String& prefix) const;
    bool endsWith(const String& suffix) const;

    // ---- Copies with changes ----
    String strip() const; // without white space (space, TAB, LF, VT, FF, CR) at both ends
    String toLower() const;
    String toUpper() const;
    String toMixed() const; // first letter of each word upper case, the rest lower case
    // Line ends (CR LF and lone CR) become LF. The encoding number says where the text came from;
    // every encoding in use (0 host text, 3 control text) has the same line-end forms.
    String convertLF(int encoding) const;

    // ---- Comparison ----
    int cmp(const String& other) const;  // by code unit: <0, 0, >0
    int ucmp(const String& other) const; // the same without regard to case
    bool operator==(const String& other) const {
        return mUnits.size() == other.mUnits.size() &&
               sameUnits(mUnits.data(), other.mUnits.data(), mUnits.size());
    }
    bool operator!=(const String& other) const { return !(*this == other); }
    // Against UTF-8 text, as against String(utf8), without making one for ASCII text.
    bool operator==(const char* utf8) const;
    bool operator!=(const char* utf8) const { return !(*this == utf8); }
    bool operator<(const String& other) const { return mUnits < other.mUnits; }

    // ---- Encoding ----
    // UTF-8 bytes of the text. An unpaired surrogate fails: answers false and leaves out empty.
    bool encode(std::string& out) const;
    // UTF-8 for messages and logs: an unpaired surrogate becomes U+FFFD.
    std::string toUTF8() const;

private:
    // Equality of two runs of units, four at a time: names and keys compared on every member
    // look-up are short, and a library call would cost more than the comparison.
    static bool sameUnits(const char16_t* a, const char16_t* b, std::size_t count) {
        for (; count >= 4; count -= 4, a += 4, b += 4) {
            std::uint64_t left = 0, right = 0;
            std::memcpy(&left, a, sizeof left);
            std::memcpy(&right, b, sizeof right);
            if (left != right) return false;
        }
        for (; count > 0; --count)
            if (*a++ != *b++) return false;
        return true;
    }

    std::u16string mUnits;
};

String operator+(const String& a, const String& b);
std::ostream& operator<<(std::ostream& out, const String& text);

} // namespace QvCore

namespace std {
template <> struct hash<QvCore::String> {
    size_t operator()(const QvCore::String& text) const noexcept {
        return hash<u16string>()(text.u16());
    }
};
} // namespace std
