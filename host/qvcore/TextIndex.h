// TextIndex.h: a hash index from texts to positions in a list that its owner keeps.
#pragma once

#include "qvcore/String.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace QvCore {

// FNV-1a over the UTF-16 code units: cheap for the short names of members and keys.
inline std::size_t hashText(const char16_t* units, std::size_t count) {
    std::uint64_t hash = 14695981039346656037ull;
    for (std::size_t i = 0; i < count; ++i) {
        hash ^= units[i];
        hash *= 1099511628211ull;
    }
    return static_cast<std::size_t>(hash ^ (hash >> 29));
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

    void grow() {
        std::vector<Slot> old = std::move(mSlots);
        mSlots.assign(old.empty() ? 8 : old.size() * 2, Slot{});
        mMask = mSlots.size() - 1;
        for (const Slot& slot : old)
            if (slot.position >= 0) place(slot.hash, slot.position);
    }

    std::vector<Slot> mSlots;
    std::size_t mMask = 0;
    std::size_t mCount = 0;
};

} // namespace QvCore
