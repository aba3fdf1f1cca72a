// AlignmentValuesTest.cpp: the `Alignment` and `WritingDirection` constants on the global object.
#include "layout/AlignmentValues.h"
#include "support/ToolkitFixture.h"

#include "qvcore/ErrorCodes.h"

#include <gtest/gtest.h>

namespace Trelis {
namespace {

using AlignmentValuesTest = ToolkitFixture;

// Reads the Alignment and WritingDirection objects from the global object and checks their
// constants by name, the numeric ids just outside their ranges, and the identity of the objects.
// Each Variant is kept in scope while the live object taken from it is in use.
TEST_F(AlignmentValuesTest, ConstantsReadTheirValuesAndNothingElse) {
    struct Case {
        const char* object;
        const char* name;
        int value;
    };
    // clang-format off
    const Case kCases[] = {
        {"Alignment", "TOP", 1},
        {"Alignment", "BOTTOM", 2},
        {"Alignment", "LEFT", 3},
        {"Alignment", "RIGHT", 4},
        {"Alignment", "FILL", 5},
        {"Alignment", "CENTER", 6},
        {"Alignment", "BEFORE", 7},
        {"Alignment", "AFTER", 8},
        {"WritingDirection", "LTR", 0},
        {"WritingDirection", "RTL", 1},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.object) + "." + c.name);
        QvCore::Variant holder;
        ASSERT_EQ(global().get(c.object, holder), 0);
        QvCore::Variant value;
        EXPECT_EQ(holder.getLiveObject()->get(c.name, value), 0);
        EXPECT_EQ(value, QvCore::Variant(c.value));
    }
    QvCore::Variant alignment, direction, value;
    ASSERT_EQ(global().get("Alignment", alignment), 0);
    ASSERT_EQ(global().get("WritingDirection", direction), 0);
    // Members can be asked for by number too. Alignment uses 1 to 8, so 0 and 9 are the nearest
    // ids that must stay unanswered.
    for (std::uint32_t id : {0u, 9u})
        EXPECT_EQ(alignment.getLiveObject()->get(id, value), QvCore::kErrNotHandled) << id;
    // WritingDirection starts at 0, so its first unused id is 2.
    EXPECT_EQ(direction.getLiveObject()->get(std::uint32_t(2), value), QvCore::kErrNotHandled);
}

TEST_F(AlignmentValuesTest, EveryReadGivesAFreshObject) {
    QvCore::Variant first, second;
    ASSERT_EQ(global().get("Alignment", first), 0);
    ASSERT_EQ(global().get("Alignment", second), 0);
    // Both Variants are still alive here, so differing addresses mean two objects and not one
    // address used again.
    EXPECT_NE(first.getLiveObject(), second.getLiveObject());
    EXPECT_EQ(AlignmentValues::getInstanceCount(), 2);
}

} // namespace
} // namespace Trelis
