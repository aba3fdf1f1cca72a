// Heap.h: the runtime's allocation base; classes derived from it are allocated from its heap.
#pragma once

#include <cstddef>
#include <new>

namespace QvCore {

// The stand-in's heap is the process heap. It counts the blocks it handed out, so that a test can
// see that every widget allocated from it was given back.
class Heap {
public:
    static void* operator new(std::size_t size);
    static void operator delete(void* block) noexcept;

    // Blocks allocated through Heap and not yet freed, process-wide.
    static long getLiveBlockCount();
};

} // namespace QvCore
