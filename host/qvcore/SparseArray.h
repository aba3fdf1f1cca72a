// SparseArray.h: values indexed by member id (FourCC ids are large, so this is a hash table).
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace QvCore {

// An id without entry reads as a default T. Open addressing with linear probing and backward-shift
// removal: no tombstones, so a long-lived array does not slow down. Iteration order depends only
// on the sequence of stores and removals, so it is deterministic.
template <class T> class SparseArray {
public:
    int size() const { return mCount; }
    bool isEmpty() const { return mCount == 0; }

    T* find(std::uint32_t id) {
        if (mCount == 0) return nullptr;
        for (std::size_t i = slotOf(id);; i = (i + 1) & mMask) {
            Slot& slot = mSlots[i];
            if (!slot.used) return nullptr;
            if (slot.id == id) return &slot.value;
        }
    }
    const T* find(std::uint32_t id) const { return const_cast<SparseArray*>(this)->find(id); }
    bool contains(std::uint32_t id) const { return find(id) != nullptr; }

    // The stored value, or a default T when there is none.
    const T& get(std::uint32_t id) const {
        static const T kNone{};
        const T* value = find(id);
        return value ? *value : kNone;
    }

    // The entry of id, created with a default T when absent.
    T& operator[](std::uint32_t id) {
        if (T* value = find(id)) return *value;
        // Filled up to three quarters: most objects hold a handful of entries.
        if ((mCount + 1) * 4 > static_cast<int>(mSlots.size()) * 3) grow();
        std::size_t i = slotOf(id);
        while (mSlots[i].used)
            i = (i + 1) & mMask;
        mSlots[i].used = true;
        mSlots[i].id = id;
        ++mCount;
        return mSlots[i].value;
    }
    void set(std::uint32_t id, T value) { (*this)[id] = std::move(value); }

    // Removes the entry of id; false when there was none.
    bool remove(std::uint32_t id) {
        if (mCount == 0) return false;
        std::size_t i = slotOf(id);
        while (mSlots[i].used && mSlots[i].id != id)
            i = (i + 1) & mMask;
        if (!mSlots[i].used) return false;
        // Shift later members of the probe run back so that no lookup stops at a hole.
        for (std::size_t next = (i + 1) & mMask; mSlots[next].used; next = (next + 1) & mMask) {
            std::size_t home = slotOf(mSlots[next].id);
            bool movable = i <= next ? (home <= i || home > next) : (home <= i && home > next);
            if (movable) {
                mSlots[i].id = mSlots[next].id;
                mSlots[i].value = std::move(mSlots[next].value);
                i = next;
            }
        }
        mSlots[i].used = false;
        mSlots[i].value = T{};
        --mCount;
        return true;
    }

    void clear() {
        mSlots.clear();
        mMask = 0;
        mShift = 32;
        mCount = 0;
    }

    // Makes room for `count` entries at once: the size that filling one by one would reach.
    void reserve(int count) {
        if (count <= 0) return;
        std::size_t size = mSlots.empty() ? 4 : mSlots.size();
        while (static_cast<std::size_t>(count) * 4 > size * 3)
            size *= 2;
        if (size > mSlots.size()) resize(size);
    }

    // Calls fn(id, value) for every entry.
    template <class Fn> void forEach(Fn&& fn) {
        for (Slot& slot : mSlots)
            if (slot.used) fn(slot.id, slot.value);
    }
    template <class Fn> void forEach(Fn&& fn) const {
        for (const Slot& slot : mSlots)
            if (slot.used) fn(slot.id, slot.value);
    }

private:
    struct Slot {
        std::uint32_t id = 0;
        bool used = false;
        T value{};
    };

    // Fibonacci hashing spreads FourCC codes, whose low bytes are often alike.
    std::size_t slotOf(std::uint32_t id) const {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(id * 0x9E3779B1u) >> mShift);
    }

    void grow() { resize(mSlots.empty() ? 4 : mSlots.size() * 2); }

    void resize(std::size_t size) {
        std::vector<Slot> old = std::move(mSlots);
        mSlots.assign(size, Slot{});
        mMask = mSlots.size() - 1;
        mShift = 32;
        for (std::size_t n = mSlots.size(); n > 1; n >>= 1)
            --mShift;
        mCount = 0;
        for (Slot& slot : old)
            if (slot.used) (*this)[slot.id] = std::move(slot.value);
    }

    std::vector<Slot> mSlots;
    std::size_t mMask = 0;
    int mShift = 32;
    int mCount = 0;
};

} // namespace QvCore
