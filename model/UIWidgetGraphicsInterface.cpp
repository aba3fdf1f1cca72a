// UIWidgetGraphicsInterface.cpp: lightening a colour record.
#include "model/UIWidgetGraphicsInterface.h"

#include <algorithm>

namespace Trelis {

namespace {

using Color = UIWidgetGraphicsInterface::Color;

float clampChannel(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

Color clamped(const Color& color) {
    return {clampChannel(color.red), clampChannel(color.green), clampChannel(color.blue),
            color.alpha};
}

// Three different channels keep their ratios: the scale is lowered by a quarter of the factor
// until no channel passes 1. Answers false when no positive scale fits.
bool scaleDistinct(const Color& source, float factor, Color& result) {
    for (float scale = 1 + factor; scale > 0; scale -= factor * 0.25f) {
        result = source;
        result.red *= scale;
        result.green *= scale;
        result.blue *= scale;
        if (result.red <= 1 && result.green <= 1 && result.blue <= 1) return true;
        // Darkening only raises the scale again: a channel above 1 would never fit.
        if (factor < 0) return false;
    }
    return false;
}

// Two equal channels (the pair) and the other one, each a reference into the result.
void scalePair(float& first, float& second, float& other, float factor) {
    const float scale = 1 + factor;
    const float pair = first;
    if (pair == 0) {
        if (factor > 0)
            first = second = factor;
        else
            other *= scale;
    } else if (pair == 1 && factor > 0) {
        other = std::min(1.0f, other * scale);
    } else {
        first = second = std::min(1.0f, pair * scale);
    }
}

} // namespace

Color Color::lighten(float factor) const {
    if (factor == 0) return *this;
    Color result = *this;
    if (red == green && red == blue) {
        result.red = result.green = result.blue = std::min(1.0f, red * (1 + factor));
    } else if (red != green && red != blue && green != blue) {
        if (!scaleDistinct(*this, factor, result)) result = *this;
    } else if (red == green) {
        scalePair(result.red, result.green, result.blue, factor);
    } else if (red == blue) {
        scalePair(result.red, result.blue, result.green, factor);
    } else {
        scalePair(result.green, result.blue, result.red, factor);
    }
    return clamped(result);
}

} // namespace Trelis
