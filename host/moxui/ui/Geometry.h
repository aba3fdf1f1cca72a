// Geometry.h: the framework's value types (points, rectangles, colours, scale matrices, flags).
#pragma once

#include "inkrig/Geometry.h"

namespace moxui::ui {

using inkrig::ColorRGBA;
using inkrig::PointT;
using inkrig::RectT;

// Maps (x, y) to (m0 + m2 x, m1 + m3 y): an offset, then a scale, per axis.
template <typename T> struct ScaleMatrixT {
    T m0 = 0;
    T m1 = 0;
    T m2 = 1;
    T m3 = 1;
};

template <typename T> class Flags {
public:
    Flags(T bits = 0) : mBits(bits) {}
    bool Test(T bits) const { return (mBits & bits) == bits; }
    T Get() const { return mBits; }

private:
    T mBits;
};

} // namespace moxui::ui
