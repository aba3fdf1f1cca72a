// ReplacementValue.h: the value that accompanies a host error message (none, integers, double,
// text).
#pragma once

#include "moxcore/utility/UnicodeConversion.h"

#include <cstdint>

namespace moxcore::config {

class ReplacementValue {
public:
    enum Kind { kNone = 0, kInt64 = 1, kUInt64 = 2, kDouble = 3, kString = 4 };

    ReplacementValue() = default;
    explicit ReplacementValue(std::int64_t value) : mKind(kInt64), mInt(value) {}
    explicit ReplacementValue(std::uint64_t value) : mKind(kUInt64), mUInt(value) {}
    explicit ReplacementValue(double value) : mKind(kDouble), mDouble(value) {}
    explicit ReplacementValue(const utility::WString& value) : mKind(kString), mString(value) {}

    Kind GetKind() const { return mKind; }
    std::int64_t GetInt64() const { return mInt; }
    std::uint64_t GetUInt64() const { return mUInt; }
    double GetDouble() const { return mDouble; }
    const utility::WString& GetString() const { return mString; }

private:
    Kind mKind = kNone;
    std::int64_t mInt = 0;
    std::uint64_t mUInt = 0;
    double mDouble = 0;
    utility::WString mString;
};

} // namespace moxcore::config
