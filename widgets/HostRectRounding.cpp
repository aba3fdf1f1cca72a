// HostRectRounding.cpp: rounding a host rectangle's edges.
#include "widgets/HostRectRounding.h"

#include <cmath>

namespace Trelis {

// Rounds the four edges, not the size, and takes width and height from the rounded edges, so
// rectangles that share an edge still meet under kNearest. For x 1.4 and width 2.2 the edges are
// 1.4 and 3.6: kNearest gives 1 to 4, kInward 2 to 3, kOutward 1 to 4.
moxui::ui::RectT<int> toIntRect(const moxui::ui::RectT<float>& rect, RectRounding mode) {
    const float edges[4] = {rect.x, rect.y, rect.x + rect.width, rect.y + rect.height};
    int rounded[4] = {};
    for (int i = 0; i < 4; ++i) {
        const bool leading = i < 2; // left and top
        float value = edges[i];
        switch (mode) {
        // Halves go up, also below zero: -0.5 gives 0.
        case RectRounding::kNearest: value = std::floor(value + 0.5f); break;
        case RectRounding::kInward: value = leading ? std::ceil(value) : std::floor(value); break;
        case RectRounding::kOutward: value = leading ? std::floor(value) : std::ceil(value); break;
        }
        rounded[i] = static_cast<int>(value);
    }
    return {rounded[0], rounded[1], rounded[2] - rounded[0], rounded[3] - rounded[1]};
}

} // namespace Trelis
