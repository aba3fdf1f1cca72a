// Array.h: the runtime's list of values: argument lists and script arrays.
#pragma once

#include "qvcore/Forward.h"
#include "qvcore/Variant.h"

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace QvCore {

// A value type. An index outside the list reads as undefined ("missing"); hasIndex tells a
// missing item from an undefined one. Writing past the end extends the list with undefined.
class Array {
public:
    Array() = default;
    Array(std::initializer_list<Variant> items) : mItems(items) {}

    int length() const { return static_cast<int>(mItems.size()); }
    bool isEmpty() const { return mItems.empty(); }
    bool hasIndex(int index) const { return index >= 0 && index < length(); }

    const Variant& operator[](int index) const;
    const Variant& get(int index) const { return (*this)[index]; }
    // Stores at index, extending the list with undefined items; a negative index is ignored.
    void set(int index, const Variant& value);
    void append(const Variant& value) { mItems.push_back(value); }
    void append(Variant&& value) { mItems.push_back(std::move(value)); }
    // Makes room for count items in all, so that appending up to there allocates nothing.
    void reserve(int count) { mItems.reserve(static_cast<std::size_t>(count > 0 ? count : 0)); }
    // Inserts before index; an index at or past the end appends, a negative one prepends.
    void insert(int index, const Variant& value);
    // Removes the item at index; an index outside the list changes nothing.
    void remove(int index);
    // Shortens or extends (with undefined) to length items.
    void setLength(int length);
    void clear() { mItems.clear(); }

    // Item-wise equality by the runtime's variant comparison.
    bool operator==(const Array& other) const { return mItems == other.mItems; }
    bool operator!=(const Array& other) const { return !(*this == other); }

    // Fills the list from array-literal text ("[1, 'two', { x: 3 }]"), replacing its items;
    // returns 0 or a code, with the position of a failure in error.
    int parse(const String& text, Error* error, std::uint32_t flags);

    std::vector<Variant>::const_iterator begin() const { return mItems.begin(); }
    std::vector<Variant>::const_iterator end() const { return mItems.end(); }

private:
    std::vector<Variant> mItems;
};

} // namespace QvCore
