// HeapBlockPool.h: the script heap's small blocks, cut from large chunks and reused by size.
#pragma once

#include <cstddef>

namespace QvScript {

// A heap makes and frees thousands of small blocks while it starts and runs; handing them out
// of chunks, with one list of free blocks per size rounded up to the alignment, costs a
// fraction of what the general allocator does. The chunks go with the pool, and every block
// still taken with them. Blocks are aligned as malloc's; sizes above kLargest are not pooled.
class HeapBlockPool {
public:
    static constexpr std::size_t kAlignment = alignof(std::max_align_t);
    static constexpr std::size_t kLargest = 512;

    HeapBlockPool() = default;
    HeapBlockPool(const HeapBlockPool&) = delete;
    HeapBlockPool& operator=(const HeapBlockPool&) = delete;
    ~HeapBlockPool();

    static bool isPooled(std::size_t size) { return size > 0 && size <= kLargest; }
    // Whether a block taken for one size serves the other as it is.
    static bool sameRoom(std::size_t a, std::size_t b) { return roomOf(a) == roomOf(b); }

    // A block of at least size bytes (isPooled(size)), or null when no chunk can be had.
    void* take(std::size_t size);
    // Gives back a block taken for this size (or one of the same room).
    void give(void* block, std::size_t size);

private:
    struct FreeBlock {
        FreeBlock* next;
    };
    static std::size_t roomOf(std::size_t size) {
        return (size + kAlignment - 1) / kAlignment * kAlignment;
    }
    static std::size_t listOf(std::size_t size) { return roomOf(size) / kAlignment - 1; }

    FreeBlock* mFree[kLargest / kAlignment] = {};
    char* mNext = nullptr; // the unused rest of the last chunk
    char* mEnd = nullptr;
    void* mLastChunk = nullptr; // each chunk starts with the address of the one before
};

} // namespace QvScript
