// TextIndex.h: a hash index from texts to positions in a list that its owner keeps.
#pragma once

#include "qvcore/String.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace QvCore {

// Four code units at a time, each word folded in by a multiply: cheap for the short names of
// members and keys, and spread well enough in the low bits that the indexes use.
inline std::size_t hashText(const char16_t* units, std::size_t count) {
    constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;
    std::uint64_t hash = count * kMultiplier;
    for (; count >= 4; count -= 4, units += 4) {
        std::uint64_t word = 0;
        std::memcpy(&word, units, sizeof word);
        hash = (hash ^ word) * kMultiplier;
        hash ^= hash >> 32;
    }
    if (count > 0) {
        std::uint64_t word = 0;
        for (std::size_t i = 0; i < count; ++i)
            word |= std::uint64_t{units[i]} << (16 * i);
        hash = (hash ^ word) * kMultiplier;
    }
    hash ^= hash >> 29;
    hash *= 0xBF58476D1CE4E5B9ull;
    return static_cast<std::size_t>(hash ^ (hash >> 32));
}
inline std::size_t hashText(const String& text) {
    return hashText(text.u16().data(), text.u16().size());
}

// The owner keeps the texts in a list and asks the index for the position of a text: the index
// stores each position with its hash and lets the owner confirm a candidate with `matches(pos)`.
// Open addressing, linear probing; removing shifts positions, so the owner rebuilds it then.
class TextIndex {
public:
    template <class Matches> int find(std::size_t hash, Matches&& matches) const {
        if (mSlots.empty()) return -1;
        for (std::size_t i = hash & mMask;; i = (i + 1) & mMask) {
            const Slot& slot = mSlots[i];
            if (slot.position < 0) return -1;
            if (slot.hash == hash && matches(slot.position)) return slot.position;
        }
    }

    void insert(std::size_t hash, int position) {
        if ((mCount + 1) * 2 > mSlots.size()) grow();
        place(hash, position);
        ++mCount;
    }

    // Makes room for `count` texts at once: the size that inserting one by one would reach.
    void reserve(std::size_t count) {
        if (count == 0) return;
        std::size_t size = mSlots.empty() ? 8 : mSlots.size();
        while (count * 2 > size)
            size *= 2;
        if (size > mSlots.size()) resize(size);
    }

    void clear() {
        mSlots.clear();
        mMask = 0;
        mCount = 0;
    }

private:
    struct Slot {
        std::size_t hash = 0;
        int position = -1;
    };

    void place(std::size_t hash, int position) {
        std::size_t i = hash & mMask;
        while (mSlots[i].position >= 0)
            i = (i + 1) & mMask;
        mSlots[i] = Slot{hash, position};
    }

    void grow() { resize(mSlots.empty() ? 8 : mSlots.size() * 2); }

    void resize(std::size_t size) {
        std::vector<Slot> old = std::move(mSlots);
        mSlots.assign(size, Slot{});
        mMask = mSlots.size() - 1;
        for (const Slot& slot : old)
            if (slot.position >= 0) place(slot.hash, slot.position);
    }

    std::vector<Slot> mSlots;
    std::size_t mMask = 0;
    std::size_t mCount = 0;
};

} // namespace QvCore
