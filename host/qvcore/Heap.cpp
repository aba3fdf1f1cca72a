// Heap.cpp: the runtime's allocation base over the process heap, with a block count.
#include "qvcore/Heap.h"

#include <atomic>

namespace QvCore {

namespace {
std::atomic<long> gLiveBlocks{0};
} // namespace

void* Heap::operator new(std::size_t size) {
    void* block = ::operator new(size);
    gLiveBlocks.fetch_add(1, std::memory_order_relaxed);
    return block;
}

void Heap::operator delete(void* block) noexcept {
    if (!block) return;
    gLiveBlocks.fetch_sub(1, std::memory_order_relaxed);
    ::operator delete(block);
}

long Heap::getLiveBlockCount() {
    return gLiveBlocks.load(std::memory_order_relaxed);
}

} // namespace QvCore
