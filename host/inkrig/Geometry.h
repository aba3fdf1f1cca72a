// Geometry.h: points, rectangles and colours shared by the drawing library and the framework.
#pragma once

namespace inkrig {

template <typename T> struct PointT {
    T x = 0;
    T y = 0;
};

// x, y of the top-left corner, then width and height.
template <typename T> struct RectT {
    T x = 0;
    T y = 0;
    T width = 0;
    T height = 0;
};

// Red, green, blue and alpha, each from 0 to 1.
struct ColorRGBA {
    float red = 0;
    float green = 0;
    float blue = 0;
    float alpha = 1;
};

inline bool operator==(const ColorRGBA& a, const ColorRGBA& b) {
    return a.red == b.red && a.green == b.green && a.blue == b.blue && a.alpha == b.alpha;
}
template <typename T> bool operator==(const RectT<T>& a, const RectT<T>& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
template <typename T> bool operator==(const PointT<T>& a, const PointT<T>& b) {
    return a.x == b.x && a.y == b.y;
}

} // namespace inkrig
