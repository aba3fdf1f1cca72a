// HostRectRounding.h: a host float rectangle turned into whole numbers.
#pragma once

#include "moxui/ui/Geometry.h"

namespace Trelis {

enum class RectRounding : int {
    kOutward = 0, // left and top down, right and bottom up
    kInward = 1,  // left and top up, right and bottom down
    kNearest = 2, // each edge to the nearest whole number, halves up
};

// Each edge (left, top, right = x + width, bottom = y + height) is rounded on its own; the
// result's size is the rounded edges' difference.
moxui::ui::RectT<int> toIntRect(const moxui::ui::RectT<float>& rect, RectRounding mode);

} // namespace Trelis
