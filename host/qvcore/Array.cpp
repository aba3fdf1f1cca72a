// Array.cpp: the runtime's list of values.
#include "qvcore/Array.h"

#include "qvcore/ObjectLiteralParser.h"

namespace QvCore {

const Variant& Array::operator[](int index) const {
    static const Variant kMissing;
    return hasIndex(index) ? mItems[static_cast<std::size_t>(index)] : kMissing;
}

void Array::set(int index, const Variant& value) {
    if (index < 0) return;
    if (index >= length()) mItems.resize(static_cast<std::size_t>(index) + 1);
    mItems[static_cast<std::size_t>(index)] = value;
}

void Array::insert(int index, const Variant& value) {
    if (index < 0) index = 0;
    auto at = index >= length() ? mItems.end() : mItems.begin() + index;
    mItems.insert(at, value);
}

void Array::remove(int index) {
    if (hasIndex(index)) mItems.erase(mItems.begin() + index);
}

void Array::setLength(int length) {
    mItems.resize(length < 0 ? 0 : static_cast<std::size_t>(length));
}

int Array::parse(const String& text, Error* error, std::uint32_t flags) {
    Array parsed;
    int code = ObjectLiteralParser::parseArray(parsed, text, error, flags);
    if (code == 0) *this = std::move(parsed);
    return code;
}

} // namespace QvCore
