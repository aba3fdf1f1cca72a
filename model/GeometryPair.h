// GeometryPair.h: a location or size as an element keeps it: two numbers and a generation.
#pragma once

namespace Trelis {

// The numbers of a location (x, y) or a size (width, height), with the object id that the value
// object made of them carries. Two pairs are the same value when all three agree, as two value
// objects are equal when their class, object id and elements are.
struct GeometryPair {
    int first = 0;
    int second = 0;
    int generation = 0;

    bool operator==(const GeometryPair& other) const {
        return first == other.first && second == other.second && generation == other.generation;
    }
    bool operator!=(const GeometryPair& other) const { return !(*this == other); }
};

} // namespace Trelis
