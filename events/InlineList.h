// InlineList.h: a list that keeps its first items in place and only the rest on the heap.
#pragma once

#include <array>
#include <cstddef>
#include <type_traits>
#include <vector>

namespace QvObjects {

// For short lists made and dropped on every call (a dispatch's path): the first N items need
// no allocation. Items are trivially copied values; the list only grows.
template <typename T, std::size_t N> class InlineList {
    static_assert(std::is_trivially_copyable<T>::value, "items are copied as plain values");

public:
    InlineList() = default;
    InlineList(const InlineList&) = delete;
    InlineList& operator=(const InlineList&) = delete;

    // Only an append beyond N items can throw (std::bad_alloc), and then the list is unchanged.
    void append(const T& item) {
        if (mCount < N)
            mFirst[mCount] = item;
        else
            mMore.push_back(item);
        ++mCount;
    }
    std::size_t size() const { return mCount; }
    bool isEmpty() const { return mCount == 0; }
    T& operator[](std::size_t index) { return index < N ? mFirst[index] : mMore[index - N]; }
    const T& operator[](std::size_t index) const {
        return index < N ? mFirst[index] : mMore[index - N];
    }
    bool contains(const T& item) const {
        for (std::size_t i = 0; i < mCount; ++i)
            if ((*this)[i] == item) return true;
        return false;
    }

private:
    std::array<T, N> mFirst; // items past mCount are never read
    std::vector<T> mMore;
    std::size_t mCount = 0;
};

} // namespace QvObjects
