// KeyframeThemeTable.h: the colour key values the toolkit gives the host theme when it sets the
// host framework up itself.
#pragma once

#include <cstddef>
#include <cstdint>

namespace Trelis {

// One row: clear an id's key values, or set one key value of it. The colour is a hue angle in
// degrees followed by two components and an alpha, each 0 to 1.
struct KeyframeThemeEntry {
    enum Op : std::int32_t { kClearKeyValues = 0, kSetKeyValue = 1 };

    std::uint32_t colorId;
    std::int32_t op;
    float key; // the theme brightness at which the value holds
    float hue;
    float c2;
    float c3;
    float alpha;
    std::uint8_t flag; // handed to the host with the value
};

// Rows for one id stand together, a clear row first; a later block of an id replaces the
// earlier one. Applied in table order.
extern const KeyframeThemeEntry kKeyframeThemeTable[];
extern const std::size_t kKeyframeThemeTableSize;

} // namespace Trelis
