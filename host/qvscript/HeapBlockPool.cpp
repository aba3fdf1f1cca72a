// HeapBlockPool.cpp: chunks, free lists, and the address sanitizer's view of both.
#include "qvscript/HeapBlockPool.h"

#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
// Unused room and given-back blocks stay poisoned, so that a use after free is still reported.
#define TRELIS_POISON(address, size) ASAN_POISON_MEMORY_REGION(address, size)
#define TRELIS_UNPOISON(address, size) ASAN_UNPOISON_MEMORY_REGION(address, size)
#else
#define TRELIS_POISON(address, size) ((void)(address), (void)(size))
#define TRELIS_UNPOISON(address, size) ((void)(address), (void)(size))
#endif

namespace QvScript {

namespace {

constexpr std::size_t kChunkSize = 64 * 1024;
// Room at the start of a chunk for the link to the chunk before.
constexpr std::size_t kChunkLink = HeapBlockPool::kAlignment;

} // namespace

HeapBlockPool::~HeapBlockPool() {
    while (mLastChunk) {
        void* chunk = mLastChunk;
        TRELIS_UNPOISON(chunk, kChunkSize);
        mLastChunk = *static_cast<void**>(chunk);
        std::free(chunk);
    }
}

void* HeapBlockPool::take(std::size_t size) {
    const std::size_t room = roomOf(size);
    FreeBlock*& list = mFree[listOf(size)];
    if (list) {
        FreeBlock* block = list;
        TRELIS_UNPOISON(block, room);
        list = block->next;
        return block;
    }
    if (static_cast<std::size_t>(mEnd - mNext) < room) {
        // The rest of the old chunk, smaller than this block, is left unused.
        void* chunk = std::malloc(kChunkSize);
        if (!chunk) return nullptr;
        *static_cast<void**>(chunk) = mLastChunk;
        mLastChunk = chunk;
        TRELIS_POISON(static_cast<char*>(chunk) + kChunkLink, kChunkSize - kChunkLink);
        mNext = static_cast<char*>(chunk) + kChunkLink;
        mEnd = static_cast<char*>(chunk) + kChunkSize;
    }
    void* block = mNext;
    mNext += room;
    TRELIS_UNPOISON(block, room);
    return block;
}

void HeapBlockPool::give(void* block, std::size_t size) {
    auto* freed = static_cast<FreeBlock*>(block);
    FreeBlock*& list = mFree[listOf(size)];
    freed->next = list;
    list = freed;
    TRELIS_POISON(block, roomOf(size));
}

} // namespace QvScript
