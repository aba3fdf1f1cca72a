// Point.h: a point of two doubles, the value of point Variants.
#pragma once

namespace QvCore {

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point& other) const { return x == other.x && y == other.y; }
    bool operator!=(const Point& other) const { return !(*this == other); }
};

} // namespace QvCore
