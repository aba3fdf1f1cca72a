// HeapBlockPoolTest.cpp: rooms of sizes, reuse of given-back blocks, contents across chunks, and
// a heap whose blocks grow through pooled and malloc'd sizes.
#include "qvscript/HeapBlockPool.h"

#include "ScriptTestSupport.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace QvScriptTest {
namespace {

using QvScript::HeapBlockPool;

TEST(HeapBlockPool, PoolsSmallSizesByRoundedRoom) {
    struct Case {
        std::size_t a, b;
        bool pooledA, sameRoom;
    };
    // clang-format off
    const Case kCases[] = {
        {0,   16,  false, false},
        {1,   16,  true,  true},
        {16,  17,  true,  false},
        {17,  32,  true,  true},
        {512, 497, true,  true},
        {513, 512, false, false},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.a << " and " << c.b);
        EXPECT_EQ(HeapBlockPool::isPooled(c.a), c.pooledA);
        EXPECT_EQ(HeapBlockPool::sameRoom(c.a, c.b), c.sameRoom);
    }
}

TEST(HeapBlockPool, BlocksKeepTheirContentsAcrossChunksAndAreAligned) {
    HeapBlockPool pool;
    struct Taken {
        unsigned char* block;
        std::size_t size;
    };
    std::vector<Taken> taken;
    // Well over one chunk's worth, in every room.
    for (int i = 0; i < 3000; ++i) {
        const std::size_t size = 1 + static_cast<std::size_t>(i * 37) % HeapBlockPool::kLargest;
        auto* block = static_cast<unsigned char*>(pool.take(size));
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % HeapBlockPool::kAlignment, 0u);
        std::memset(block, i & 0xFF, size);
        taken.push_back({block, size});
        if (i % 3 == 0) { // some go back at once and come out again for later sizes
            pool.give(taken.back().block, size);
            taken.pop_back();
        }
    }
    for (const Taken& t : taken) {
        const unsigned char expected = t.block[0];
        for (std::size_t at = 0; at < t.size; ++at)
            ASSERT_EQ(t.block[at], expected) << "a block of " << t.size << " was overwritten";
    }
}

TEST(HeapBlockPool, AGivenBackBlockServesTheNextTakeOfItsRoomOnly) {
    HeapBlockPool pool;
    void* first = pool.take(40);
    pool.give(first, 40);
    void* other = pool.take(100);
    EXPECT_NE(other, first);
    EXPECT_EQ(pool.take(33), first); // 33 and 40 share a room of 48
    pool.give(other, 100);
    pool.give(first, 33);
}

TEST(EngineMemory, ValuesKeepTheirContentsWhileTheirBlocksGrowPastThePooledSizes) {
    QvScript::Engine engine("growing");
    QvCore::Variant result;
    // The array part and the string grow step by step from a few bytes to kilobytes.
    ASSERT_EQ(engine.evaluate("var a = [], s = '';"
                              "for (var i = 0; i < 2000; ++i) { a.push(i); s += i % 10; }"
                              "var sum = 0; for (var j = 0; j < a.length; ++j) sum += a[j];"
                              "sum + ':' + s.length + ':' + s.substr(1990)",
                              {}, result, nullptr),
              0);
    EXPECT_EQ(result.toString(), QvCore::String("1999000:2000:0123456789"));
}

} // namespace
} // namespace QvScriptTest
