// String.cpp: UTF-16 text (construction, UTF-8 conversion, searching, case, comparison).
#include "qvcore/String.h"

#include "qvcore/StringFormatter.h"
#include "qvcore/Utf8.h"

#include <algorithm>
#include <ostream>

namespace QvCore {

namespace {

// ASCII and Latin-1 (except U+00D7 and U+00F7, which have no case partner).
char16_t lowerUnit(char16_t c) {
    if ((c >= u'A' && c <= u'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
    return c;
}

char16_t upperUnit(char16_t c) {
    if ((c >= u'a' && c <= u'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 0x20;
    return c;
}

bool isSpaceUnit(char16_t c) {
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

bool isLetterUnit(char16_t c) {
    return lowerUnit(c) != upperUnit(c) || c == 0xDF || c == 0xFF;
}

} // namespace

// ---- Construction ----

String::String(const char* utf8) {
    if (utf8) mUnits = Utf8::decode(utf8, nullptr);
}

String::String(const char* utf8, std::size_t byteCount) {
    if (utf8) mUnits = Utf8::decode(std::string_view(utf8, byteCount), nullptr);
}

String::String(const char16_t* text) {
    if (text) mUnits = text;
}

String::String(const char16_t* text, std::size_t unitCount) {
    if (text) mUnits.assign(text, unitCount);
}

String::String(std::u16string text) : mUnits(std::move(text)) {}

String::String(std::size_t count, char16_t unit) : mUnits(count, unit) {}

String String::fromUTF8(std::string_view bytes, bool* ok) {
    if (ok) *ok = true;
    return String(Utf8::decode(bytes, ok));
}

// ---- Formatting ----

String& String::print(const char* format, ...) {
    va_list args;
    va_start(args, format);
    vprint(format, args);
    va_end(args);
    return *this;
}

String& String::vprint(const char* format, va_list args) {
    mUnits.clear();
    return vappend(format, args);
}

String& String::append(const char* format, ...) {
    va_list args;
    va_start(args, format);
    vappend(format, args);
    va_end(args);
    return *this;
}

String& String::vappend(const char* format, va_list args) {
    StringFormatter::format(mUnits, format, args);
    return *this;
}

// ---- Access and building ----

char16_t String::operator[](int index) const {
    if (index < 0 || index >= length()) return 0;
    return mUnits[static_cast<std::size_t>(index)];
}

String& String::operator+=(const String& other) {
    mUnits += other.mUnits;
    return *this;
}

String& String::operator+=(char16_t unit) {
    mUnits += unit;
    return *this;
}

String& String::insert(int position, const String& text) {
    mUnits.insert(static_cast<std::size_t>(std::clamp(position, 0, length())), text.mUnits);
    return *this;
}

String& String::remove(int start, int count) {
    if (start < 0 || start >= length()) return *this;
    mUnits.erase(static_cast<std::size_t>(start),
                 count < 0 ? std::u16string::npos : static_cast<std::size_t>(count));
    return *this;
}

String operator+(const String& a, const String& b) {
    return String(a.u16() + b.u16());
}

std::ostream& operator<<(std::ostream& out, const String& text) {
    return out << text.toUTF8();
}

// ---- Searching and slicing ----

int String::find(const String& what, int from) const {
    if (from < 0) from = 0;
    if (from > length()) return -1;
    std::size_t at = mUnits.find(what.mUnits, static_cast<std::size_t>(from));
    return at == std::u16string::npos ? -1 : static_cast<int>(at);
}

int String::findLast(const String& what) const {
    std::size_t at = mUnits.rfind(what.mUnits);
    return at == std::u16string::npos ? -1 : static_cast<int>(at);
}

int String::findAny(const String& units, int from) const {
    if (from < 0) from = 0;
    if (from > length()) return -1;
    std::size_t at = mUnits.find_first_of(units.mUnits, static_cast<std::size_t>(from));
    return at == std::u16string::npos ? -1 : static_cast<int>(at);
}

String String::substr(int start, int count) const {
    if (start < 0) start = 0;
    if (start >= length() || count == 0) return String();
    return String(
        mUnits.substr(static_cast<std::size_t>(start),
                      count < 0 ? std::u16string::npos : static_cast<std::size_t>(count)));
}

std::vector<String> String::split(const String& separator) const {
    std::vector<String> pieces;
    if (separator.isEmpty()) {
        pieces.push_back(*this);
        return pieces;
    }
    std::size_t start = 0;
    for (;;) {
        std::size_t at = mUnits.find(separator.mUnits, start);
        if (at == std::u16string::npos) break;
        pieces.emplace_back(mUnits.substr(start, at - start));
        start = at + separator.mUnits.size();
    }
    pieces.emplace_back(mUnits.substr(start));
    return pieces;
}

bool String::startsWith(const String& prefix) const {
    return mUnits.compare(0, prefix.mUnits.size(), prefix.mUnits) == 0;
}

bool String::endsWith(const String& suffix) const {
    return mUnits.size() >= suffix.mUnits.size() &&
           mUnits.compare(mUnits.size() - suffix.mUnits.size(), suffix.mUnits.size(),
                          suffix.mUnits) == 0;
}

// ---- Copies with changes ----

String String::strip() const {
    std::size_t begin = 0;
    std::size_t end = mUnits.size();
    while (begin < end && isSpaceUnit(mUnits[begin]))
        ++begin;
    while (end > begin && isSpaceUnit(mUnits[end - 1]))
        --end;
    return String(mUnits.substr(begin, end - begin));
}

String String::toLower() const {
    String copy(*this);
    for (char16_t& c : copy.mUnits)
        c = lowerUnit(c);
    return copy;
}

String String::toUpper() const {
    String copy(*this);
    for (char16_t& c : copy.mUnits)
        c = upperUnit(c);
    return copy;
}

String String::toMixed() const {
    String copy(*this);
    bool wordStart = true;
    for (char16_t& c : copy.mUnits) {
        bool letter = isLetterUnit(c);
        c = wordStart ? upperUnit(c) : lowerUnit(c);
        wordStart = !letter && !(c >= u'0' && c <= u'9');
    }
    return copy;
}

String String::convertLF(int /*encoding: all in use share the same line ends*/) const {
    String out;
    out.mUnits.reserve(mUnits.size());
    for (std::size_t i = 0; i < mUnits.size(); ++i) {
        char16_t c = mUnits[i];
        if (c == u'\r') {
            out.mUnits += u'\n';
            if (i + 1 < mUnits.size() && mUnits[i + 1] == u'\n') ++i;
        } else {
            out.mUnits += c;
        }
    }
    return out;
}

// ---- Comparison ----

bool String::operator==(const char* utf8) const {
    if (!utf8) return mUnits.empty();
    std::size_t at = 0;
    for (; utf8[at]; ++at) {
        const auto byte = static_cast<unsigned char>(utf8[at]);
        // Past ASCII, units and bytes no longer pair up: compare with the decoded text.
        if (byte >= 0x80) return mUnits == Utf8::decode(utf8, nullptr);
        if (at >= mUnits.size() || mUnits[at] != byte) return false;
    }
    return at == mUnits.size();
}

int String::cmp(const String& other) const {
    return mUnits.compare(other.mUnits);
}

int String::ucmp(const String& other) const {
    std::size_t n = std::min(mUnits.size(), other.mUnits.size());
    for (std::size_t i = 0; i < n; ++i) {
        int a = lowerUnit(mUnits[i]);
        int b = lowerUnit(other.mUnits[i]);
        if (a != b) return a - b;
    }
    if (mUnits.size() == other.mUnits.size()) return 0;
    return mUnits.size() < other.mUnits.size() ? -1 : 1;
}

// ---- Encoding ----

bool String::encode(std::string& out) const {
    out.clear();
    if (Utf8::encode(mUnits, out, Utf8::OnBadUnit::Fail)) return true;
    out.clear();
    return false;
}

std::string String::toUTF8() const {
    std::string out;
    Utf8::encode(mUnits, out, Utf8::OnBadUnit::Replace);
    return out;
}

} // namespace QvCore
