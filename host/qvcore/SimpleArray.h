// SimpleArray.h: small ordered lists: TSimpleArray of values, TISimpleArray and SimpleArray of
// pointers.
#pragma once

#include <algorithm>
#include <cassert>
#include <vector>

namespace QvCore {

// A list of values kept in order. Indexes are ints; an index outside the list is a caller's bug.
template <class T> class TSimpleArray {
public:
    int length() const { return static_cast<int>(mItems.size()); }
    bool isEmpty() const { return mItems.empty(); }

    T& operator[](int index) {
        assert(index >= 0 && index < length() && "TSimpleArray index out of range");
        return mItems[static_cast<std::size_t>(index)];
    }
    const T& operator[](int index) const {
        assert(index >= 0 && index < length() && "TSimpleArray index out of range");
        return mItems[static_cast<std::size_t>(index)];
    }

    void append(const T& item) { mItems.push_back(item); }
    // Inserts before index; an index at or past the end appends.
    void insert(int index, const T& item) {
        auto at = index < 0 || index >= length() ? mItems.end() : mItems.begin() + index;
        mItems.insert(at, item);
    }
    void removeAt(int index) {
        assert(index >= 0 && index < length() && "TSimpleArray index out of range");
        mItems.erase(mItems.begin() + index);
    }
    // Removes the first item equal to item; false when there is none.
    bool remove(const T& item) {
        auto found = std::find(mItems.begin(), mItems.end(), item);
        if (found == mItems.end()) return false;
        mItems.erase(found);
        return true;
    }
    // The index of the first item equal to item, or -1.
    int indexOf(const T& item) const {
        auto found = std::find(mItems.begin(), mItems.end(), item);
        return found == mItems.end() ? -1 : static_cast<int>(found - mItems.begin());
    }
    void clear() { mItems.clear(); }

    typename std::vector<T>::iterator begin() { return mItems.begin(); }
    typename std::vector<T>::iterator end() { return mItems.end(); }
    typename std::vector<T>::const_iterator begin() const { return mItems.begin(); }
    typename std::vector<T>::const_iterator end() const { return mItems.end(); }

private:
    std::vector<T> mItems;
};

// A list of pointers to T; it owns nothing.
template <class T> class TISimpleArray : public TSimpleArray<T*> {};

// A list of untyped pointers; it owns nothing.
class SimpleArray : public TSimpleArray<void*> {};

} // namespace QvCore
