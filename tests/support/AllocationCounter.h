// AllocationCounter.h: replaces the global operator new and delete to count heap allocations
// and frees. Include it in exactly one source file of a benchmark binary.
#pragma once

#include <atomic>
#include <cstdlib>
#include <new>

namespace Trelis {
inline std::atomic<long long> gAllocations{0};
inline std::atomic<long long> gFrees{0};
} // namespace Trelis

// GCC 12 takes the replaced operator new for a builtin one and warns at the matching free.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete" // malloc and free do match here
void* operator new(std::size_t size) {
    Trelis::gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* block = std::malloc(size ? size : 1)) return block;
    throw std::bad_alloc();
}
void operator delete(void* block) noexcept {
    if (block) Trelis::gFrees.fetch_add(1, std::memory_order_relaxed);
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
    operator delete(block);
}
