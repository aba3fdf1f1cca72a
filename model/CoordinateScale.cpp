// CoordinateScale.cpp: script and widget coordinates.
#include "model/CoordinateScale.h"

namespace Trelis {

namespace {

// The arithmetic is done in double and the cast drops the fraction toward zero: with a factor of
// 1.5, dividing 5 gives 3 and -5 gives -3.
template <class T> T scaled(T value, double factor, bool divide) {
    return static_cast<T>(divide ? value / factor : value * factor);
}

// The first argument takes the horizontal factor, so callers must pass x or width before y or
// height.
template <class T> void scalePair(T& x, T& y, bool divide) {
    x = scaled(x, CoordinateScale::kHorizontal, divide);
    y = scaled(y, CoordinateScale::kVertical, divide);
}

// Corners are scaled, not sizes, and each truncates by itself. With a factor of 1.5, left 1 and
// right 4 become 1 and 6, a width of 5, while the width 3 scaled alone becomes 4.
void scaleQuad(int values[4], bool divide) {
    scalePair(values[0], values[1], divide);
    scalePair(values[2], values[3], divide);
}

void scaleRect(QvCore::Rect& rect, bool divide) {
    scalePair(rect.left, rect.top, divide);
    scalePair(rect.right, rect.bottom, divide);
}

} // namespace

void CoordinateScale::divideByScale(int& x, int& y) {
    scalePair(x, y, true);
}
void CoordinateScale::divideByScale(unsigned& width, unsigned& height) {
    scalePair(width, height, true);
}
void CoordinateScale::divideByScale(int values[4]) {
    scaleQuad(values, true);
}
void CoordinateScale::divideByScale(double& x, double& y) {
    scalePair(x, y, true);
}
void CoordinateScale::divideByScale(QvCore::Rect& rect) {
    scaleRect(rect, true);
}

void CoordinateScale::multiplyByScale(int& x, int& y) {
    scalePair(x, y, false);
}
void CoordinateScale::multiplyByScale(unsigned& width, unsigned& height) {
    scalePair(width, height, false);
}
void CoordinateScale::multiplyByScale(int values[4]) {
    scaleQuad(values, false);
}
void CoordinateScale::multiplyByScale(double& x, double& y) {
    scalePair(x, y, false);
}
void CoordinateScale::multiplyByScale(QvCore::Rect& rect) {
    scaleRect(rect, false);
}

} // namespace Trelis
