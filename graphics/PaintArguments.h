// PaintArguments.h: what a brush or a pen is made of, read from newBrush's or newPen's
// arguments, and the colour arrays of scripts.
#pragma once

#include "model/UIWidgetGraphicsInterface.h"
#include "qvcore/Array.h"
#include "qvcore/String.h"
#include "qvcore/Variant.h"

#include <cstdint>

namespace Trelis {

// The kinds of brush and pen.
enum PaintType : std::uint32_t { kSolidColor = 0, kThemeColor = 1 };

// The shared part of a brush and a pen before it becomes one.
struct PaintArguments {
    PaintType type = kSolidColor;
    QvCore::String themeName;
    bool hasColor = false;
    UIWidgetGraphicsInterface::Color color;
    std::int32_t themeID = UIWidgetGraphicsInterface::kNoThemeID;
};

// Type and colour (arguments 0 and 1); a theme colour is looked up under themeKind ("brush" or
// "pen"). Bad arguments throw RuntimeError.
PaintArguments readPaintArguments(const QvCore::Array& arguments, const char* themeKind);

// [red, green, blue(, alpha)], each from 0 to 1. Not an array: 47; fewer than three: 20; a
// channel out of range: the runtime's range code.
UIWidgetGraphicsInterface::Color parseColorArray(const QvCore::Variant& value);
// The script form of a colour: [red, green, blue, alpha].
QvCore::Variant colorToArray(const UIWidgetGraphicsInterface::Color& color);

} // namespace Trelis
