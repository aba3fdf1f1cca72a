// Time.h: the runtime's clocks, which tests can fix to known values.
#pragma once

#include <cstdint>

namespace QvCore {

// Process-wide clocks. A fixed value stays until it is set again or released, so that traces and
// time stamps in tests are reproducible.
class Time {
public:
    // Microseconds of a monotonic clock, or the fixed value.
    static std::int64_t getHiResTimer();
    static void setHiResTimer(std::int64_t microseconds);
    static void advanceHiResTimer(std::int64_t microseconds); // fixes the clock if it was not
    static void releaseHiResTimer();

    // Milliseconds since 1970-01-01 00:00 UTC, or the fixed value.
    static double getUTCTime();
    static void setUTCTime(double milliseconds);
    static void releaseUTCTime();
};

} // namespace QvCore
