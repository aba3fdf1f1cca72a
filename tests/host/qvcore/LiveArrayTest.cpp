// LiveArrayTest.cpp: the collection object: length member, index access and interface ids.
#include "LiveTestSupport.h"

#include "qvcore/FourCC.h"
#include "qvcore/LiveArray.h"

#include <gtest/gtest.h>

using namespace QvCore;
using QvTest::Held;

namespace {

// Checks LiveArray both as an array and as a live object. Its length is an ordinary member,
// reached by the id given to the constructor or by the name "length", and it moves together with
// the items written by index. The other tests ask for its interfaces by id and check that a clone
// has items of its own.
TEST(LiveArray, IndexesExtendTheLengthWhichReadsAndWritesByIdAndName) {
    Held<LiveArray> items(new LiveArray("Collection", fourCC("lnth")));
    EXPECT_EQ(items->getClassName(), String("Collection"));
    // Writing index 2 makes the length 3. The skipped slots 0 and 1 read as undefined, without an
    // error.
    EXPECT_EQ(items->putByIndex(2, Variant("c"), nullptr), 0);
    EXPECT_EQ(items->getLength(), 3u);
    Variant value;
    EXPECT_EQ(items->getByIndex(0, value, nullptr), 0);
    EXPECT_TRUE(value.isUndefined());
    EXPECT_EQ(items->get(String("length"), value), 0);
    EXPECT_EQ(value, Variant(3));
    EXPECT_EQ(items->put(fourCC("lnth"), Variant(1)), 0);
    EXPECT_EQ(items->getArray().length(), 1);
    Error error;
    // A refused length or index changes nothing, so the length is still 1 afterwards.
    EXPECT_EQ(items->put(fourCC("lnth"), Variant(-1), &error), kErrOutOfRange);
    EXPECT_EQ(items->putByIndex(0xFFFFFFF0u, Variant(1), &error), kErrOutOfRange);
    EXPECT_EQ(items->getLength(), 1u);
}

TEST(LiveArray, AnswersTheCollectionAndArrayInterfaces) {
    Held<LiveArray> items(new LiveArray("Collection", fourCC("lnth")));
    const LiveObject& object = *items;
    EXPECT_EQ(object.getAs(fourCC(" col")), items.get());
    // This id gives the inner array, where " col" gives the collection itself. An id it does not
    // answer gives null.
    EXPECT_EQ(items->getAs(fourCC(" arr")), &items->getArray());
    EXPECT_EQ(items->getAs(fourCC("M   ")), nullptr);
    EXPECT_EQ(items->getType(fourCC("lnth")), kInfoReadWrite);
}

TEST(LiveArray, ClonesAreArraysWithTheirOwnItems) {
    Held<LiveArray> items(new LiveArray("Bounds", fourCC("lnth")));
    items->putByIndex(0, Variant(7), nullptr);
    LiveObject* copy = nullptr;
    ASSERT_EQ(items->clone(copy), 0);
    Held<LiveObject> held(copy);
    // The clone arrives as a plain LiveObject, so it is asked for its collection interface before
    // the cast.
    auto* array = static_cast<LiveArray*>(copy->getAs(fourCC(" col")));
    ASSERT_NE(array, nullptr);
    EXPECT_EQ(array->getClassName(), String("Bounds"));
    EXPECT_TRUE(array->hasEqualItems(*items));
    // Putting 8 over the copied 7 must leave the original at 7, or the two would still compare
    // equal.
    array->putByIndex(0, Variant(8), nullptr);
    EXPECT_FALSE(array->hasEqualItems(*items));
}

} // namespace
