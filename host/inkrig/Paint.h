// Paint.h: pens (colour and line width) and brushes (colour).
#pragma once

#include "inkrig/Geometry.h"
#include "inkrig/RefCounted.h"

#include <boost/intrusive_ptr.hpp>

namespace inkrig {

class Pen : public RefCounted {
public:
    Pen(const ColorRGBA& color, float width) : mColor(color), mWidth(width) {}
    const ColorRGBA& GetColor() const { return mColor; }
    float GetWidth() const { return mWidth; }

private:
    ColorRGBA mColor;
    float mWidth;
};

class Brush : public RefCounted {
public:
    explicit Brush(const ColorRGBA& color) : mColor(color) {}
    const ColorRGBA& GetColor() const { return mColor; }

private:
    ColorRGBA mColor;
};

using PenP = boost::intrusive_ptr<Pen>;
using BrushP = boost::intrusive_ptr<Brush>;

} // namespace inkrig
