// TimeTest.cpp: the clocks and their test overrides.
#include "qvcore/Time.h"

#include <gtest/gtest.h>

using QvCore::Time;

namespace {

// Fixes each clock, reads it back and releases it. The overrides are static state shared by all
// users of Time, so they must be released before the test ends.
TEST(Time, HiResTimerCanBeFixedAdvancedAndReleased) {
    std::int64_t before = Time::getHiResTimer();
    EXPECT_LE(before, Time::getHiResTimer()); // monotonic
    Time::setHiResTimer(1000);
    EXPECT_EQ(Time::getHiResTimer(), 1000);
    Time::advanceHiResTimer(2500000);
    EXPECT_EQ(Time::getHiResTimer(), 2501000);
    Time::releaseHiResTimer();
    EXPECT_GE(Time::getHiResTimer(), before);
}

TEST(Time, UTCTimeIsMillisecondsSinceTheEpoch) {
    double now = Time::getUTCTime();
    EXPECT_GT(now, 1.6e12); // after September 2020
    EXPECT_LT(now, 4.1e12); // before 2100
    // One day after the epoch, far from the present, so a real reading cannot pass for it.
    Time::setUTCTime(86400000.0);
    EXPECT_EQ(Time::getUTCTime(), 86400000.0);
    Time::releaseUTCTime();
    EXPECT_GE(Time::getUTCTime(), now);
}

} // namespace
