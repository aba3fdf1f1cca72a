// CoordinateScale.h: conversion between script coordinates and widget coordinates, a plain value
// utility over numbers and runtime rectangles.
#pragma once

#include "qvcore/Rect.h"

namespace Trelis {

// x values and widths scale by the horizontal factor, y values and heights by the vertical one;
// integers convert back by truncation. Both factors are 1.0 and nothing changes them, so every
// coordinate stays as it is; the calls mark the boundary for a platform that scales.
class CoordinateScale {
public:
    static constexpr double kHorizontal = 1.0;
    static constexpr double kVertical = 1.0;

    static void divideByScale(int& x, int& y);
    static void divideByScale(unsigned& width, unsigned& height);
    static void divideByScale(int values[4]); // left, top, right, bottom
    static void divideByScale(double& x, double& y);
    static void divideByScale(QvCore::Rect& rect);
    static double divideByScaleX(double x) { return x / kHorizontal; }
    static double divideByScaleY(double y) { return y / kVertical; }

    static void multiplyByScale(int& x, int& y);
    static void multiplyByScale(unsigned& width, unsigned& height);
    static void multiplyByScale(int values[4]);
    static void multiplyByScale(double& x, double& y);
    static void multiplyByScale(QvCore::Rect& rect);
    static double multiplyByScaleX(double x) { return x * kHorizontal; }
    static double multiplyByScaleY(double y) { return y * kVertical; }
};

} // namespace Trelis
