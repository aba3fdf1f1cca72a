// Path.cpp: path building.
#include "inkrig/Path.h"

namespace inkrig {

void Path::MoveTo(float x, float y) {
    mSegments.push_back({PathSegment::kMoveTo, {{x, y}, {}, {}}});
}

void Path::LineTo(float x, float y) {
    mSegments.push_back({PathSegment::kLineTo, {{x, y}, {}, {}}});
}

void Path::AddRect(float x, float y, float width, float height) {
    mSegments.push_back({PathSegment::kRect, {{x, y}, {width, height}, {}}});
}

void Path::CubicTo(PointT<float> control1, PointT<float> control2, PointT<float> end) {
    mSegments.push_back({PathSegment::kCubicTo, {control1, control2, end}});
}

void Path::Close() {
    mSegments.push_back({PathSegment::kClose, {}});
}

} // namespace inkrig
