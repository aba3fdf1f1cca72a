// TablesTest.cpp: the runtime's containers (sparse arrays by id, hash tables in insertion order,
// simple arrays) and rectangles.
#include "qvcore/FourCC.h"
#include "qvcore/HashTable.h"
#include "qvcore/Rect.h"
#include "qvcore/SimpleArray.h"
#include "qvcore/SparseArray.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

using namespace QvCore;

namespace {

// Runs the containers through stores, replacements and removals and checks content and order, with
// std::map as the reference for SparseArray. The random sequence has a fixed seed, so a failure
// repeats.
TEST(SparseArray, AgreesWithAMapOverRandomStoresAndRemovals) {
    SparseArray<int> sparse;
    std::map<std::uint32_t, int> reference;
    std::mt19937 random(7);
    for (int step = 0; step < 20000; ++step) {
        // Few distinct keys, so that removals hit and probe runs wrap around.
        std::uint32_t id = fourCC("a000") + random() % 300;
        if (random() % 3 == 0) {
            // Both containers are changed inside this check: erase answers the number of entries
            // removed, so 1 must match true. Dropping either call would let the two drift apart.
            EXPECT_EQ(sparse.remove(id), reference.erase(id) == 1);
        } else {
            sparse.set(id, step);
            reference[id] = step;
        }
    }
    EXPECT_EQ(sparse.size(), static_cast<int>(reference.size()));
    for (const auto& [id, value] : reference) {
        ASSERT_NE(sparse.find(id), nullptr);
        EXPECT_EQ(*sparse.find(id), value);
    }
    EXPECT_EQ(sparse.get(fourCC("zzzz")), 0); // an id without entry reads as the default
    EXPECT_TRUE(sparse.contains(reference.begin()->first));
}

TEST(SparseArray, IdZeroIsAnOrdinaryId) {
    SparseArray<int> sparse;
    // Zero must be storable, so it cannot double as the mark of an empty slot.
    sparse.set(0, 5);
    EXPECT_EQ(sparse.get(0), 5);
    EXPECT_TRUE(sparse.remove(0));
    EXPECT_FALSE(sparse.contains(0));
}

TEST(HashTable, IteratesInInsertionOrderThroughReplaceAndRemove) {
    THashTable<int> table;
    for (const char* key : {"palette", "dialog", "window", "Dialog"})
        table.set(key, 1);
    table.set("dialog", 2); // replaced in place
    // remove answers the value that was stored, or 0 for an absent key.
    EXPECT_EQ(table.remove("palette"), 1);
    EXPECT_EQ(table.remove("absent"), 0);
    EXPECT_EQ(table.getKeys(), (std::vector<String>{"dialog", "window", "Dialog"}));
    int value = 0;
    EXPECT_TRUE(table.find("dialog", value));
    EXPECT_EQ(value, 2);
    EXPECT_FALSE(table.find("DIALOG", value)); // keys compare exactly
    std::vector<String> seen;
    table.forEach([&](const String& key, int) { seen.push_back(key); });
    EXPECT_EQ(seen, table.getKeys());
}

TEST(HashTable, WordsArePointers) {
    HashTable table;
    int target = 0;
    // The table holds just the pointer, here to a local variable, and remove hands the same
    // pointer back.
    table.set("x", &target);
    EXPECT_EQ(table.remove("x"), &target);
    EXPECT_TRUE(table.isEmpty());
}

TEST(SimpleArray, KeepsOrderThroughInsertAndRemove) {
    int a = 0, b = 0, c = 0;
    TISimpleArray<int> items;
    items.append(&a);
    items.append(&c);
    items.insert(1, &b);
    // An index beyond the end appends. The items are then a, b, c, a; removing the first a leaves
    // b, c, a, and removeAt(0) leaves c, a.
    items.insert(99, &a);
    EXPECT_EQ(items.length(), 4);
    EXPECT_EQ(items[1], &b);
    EXPECT_TRUE(items.remove(&a)); // the first one
    EXPECT_EQ(items.indexOf(&a), 2);
    items.removeAt(0);
    EXPECT_EQ(items[0], &c);
}

TEST(Rect, MovesKeepTheSize) {
    // The fields are left, top, right and bottom, so the size is 30 by 40 and moving to (0, 5)
    // puts the far corner at (30, 45).
    Rect rect{10, 20, 40, 60};
    rect.moveTo(0, 5);
    EXPECT_EQ(rect, (Rect{0, 5, 30, 45}));
    rect.moveBy(1, 1);
    EXPECT_EQ(rect.width(), 30);
    EXPECT_EQ(rect.height(), 40);
    EXPECT_TRUE(Rect{}.isEmpty());
}

} // namespace
