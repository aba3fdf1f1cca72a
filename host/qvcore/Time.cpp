// Time.cpp: the monotonic and calendar clocks with their test overrides.
#include "qvcore/Time.h"

#include <chrono>

namespace QvCore {

namespace {

// Plain values, so that nothing needs construction or destruction at process start and exit.
bool gHiResFixed = false;
std::int64_t gHiResValue = 0;
bool gUTCFixed = false;
double gUTCValue = 0;

} // namespace

std::int64_t Time::getHiResTimer() {
    if (gHiResFixed) return gHiResValue;
    auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::microseconds>(now).count();
}

void Time::setHiResTimer(std::int64_t microseconds) {
    gHiResFixed = true;
    gHiResValue = microseconds;
}

void Time::advanceHiResTimer(std::int64_t microseconds) {
    setHiResTimer(getHiResTimer() + microseconds);
}

void Time::releaseHiResTimer() {
    gHiResFixed = false;
}

double Time::getUTCTime() {
    if (gUTCFixed) return gUTCValue;
    auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<double>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

void Time::setUTCTime(double milliseconds) {
    gUTCFixed = true;
    gUTCValue = milliseconds;
}

void Time::releaseUTCTime() {
    gUTCFixed = false;
}

} // namespace QvCore
