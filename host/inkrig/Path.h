// Path.h: a path of segments, recorded as built (move, line, rectangle, cubic curve, close).
#pragma once

#include "inkrig/Geometry.h"
#include "inkrig/RefCounted.h"

#include <boost/intrusive_ptr.hpp>

#include <vector>

namespace inkrig {

struct PathSegment {
    enum Kind { kMoveTo, kLineTo, kRect, kCubicTo, kClose };
    Kind kind = kMoveTo;
    // kMoveTo, kLineTo: points[0]. kRect: points[0] the origin, points[1] width and height.
    // kCubicTo: the two control points, then the end point.
    PointT<float> points[3];
};

class Path : public RefCounted {
public:
    void MoveTo(float x, float y);
    void LineTo(float x, float y);
    void AddRect(float x, float y, float width, float height);
    void CubicTo(PointT<float> control1, PointT<float> control2, PointT<float> end);
    void Close();
    const std::vector<PathSegment>& GetSegments() const { return mSegments; }

private:
    std::vector<PathSegment> mSegments;
};

using PathP = boost::intrusive_ptr<Path>;

} // namespace inkrig
