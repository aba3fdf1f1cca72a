// LayoutManagerBaseAlignmentTest.cpp: alignment words and arrays as (horizontal, vertical) pairs in
// each orientation, lax and strict.
#include "layout/LayoutFixture.h"
#include "model/RuntimeError.h"

namespace Trelis {
namespace {

// A layout object whose orientation, direction and strictness a test sets.
class ProbeLayout : public LayoutManagerBase {
public:
    // Sets the protected fields directly, so parseAlignment can be tried for a combination without
    // running a pass or changing the container.
    ProbeLayout(ElementBase& container, int orientation, int direction, bool strict)
        : LayoutManagerBase("ProbeLayout", container) {
        mOrientation = orientation;
        mLayoutDirection = direction;
        mStrict = strict;
    }
};

QvCore::Variant pairOf(const char* horizontal, const char* vertical) {
    return QvCore::Variant(QvCore::Array{QvCore::Variant(horizontal), QvCore::Variant(vertical)});
}

class ParseAlignment : public LayoutFixture {};

// A single word is applied across the flow and the other axis gets its default: fill becomes the
// vertical half in a row, the horizontal half in a column, and both halves in a stack. When lax, a
// word that does not fit falls back to a default, so top and left in swapped places give CENTER
// twice.
TEST_F(ParseAlignment, WordsAndArraysBecomePairsByOrientation) {
    using L = LayoutManagerBase;
    struct Case {
        const char* name;
        QvCore::Variant value;
        int orientation;
        int direction;
        int horizontal, vertical;
        // What parseAlignment answers; false goes with a pair that was left untouched.
        bool valid;
    };
    // clang-format off
    const Case kCases[] = {
        {"fill in a row", QvCore::Variant("fill"), L::kRow, 0, kAlignLeft, kAlignFill, true},
        {"fill in a column", QvCore::Variant("fill"), L::kColumn, 0, kAlignFill, kAlignTop, true},
        {"fill in a stack", QvCore::Variant("fill"), L::kStack, 0, kAlignFill, kAlignFill, true},
        {"TOP in any case in a stack", QvCore::Variant("TOP"), L::kStack, 0, kAlignCenter,
         kAlignTop, true},
        {"right and bottom in a row", pairOf("right", "bottom"), L::kRow, 0, kAlignRight,
         kAlignBottom, true},
        {"right and bottom in a stack", pairOf("right", "bottom"), L::kStack, 0, kAlignRight,
         kAlignBottom, true},
        {"top and left, lax", pairOf("top", "left"), L::kRow, 0, kAlignCenter, kAlignCenter, true},
        {"an unknown word, lax", QvCore::Variant("sideways"), L::kRow, 0, kAlignLeft, kAlignCenter,
         true},
        {"before in a row, lax", QvCore::Variant("before"), L::kRow, 0, kAlignLeft, kAlignCenter,
         true},
        {"before in a stack leaves the pair", QvCore::Variant("before"), L::kStack, 0, 0, 0, false},
        {"left in a right-to-left column", QvCore::Variant("left"), L::kColumn, 1, kAlignLeft,
         kAlignTop, true},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        LayoutElement& root = makeRoot("Panel", "row", 0, 0);
        auto& probe =
            *new ProbeLayout(root, c.orientation, c.direction, false); // counted: released below
        // Starting from zeros makes an untouched pair visible in the case that expects 0, 0.
        int pair[2] = {0, 0};
        EXPECT_EQ(probe.parseAlignment(c.value, pair), c.valid);
        EXPECT_EQ(pair[0], c.horizontal);
        EXPECT_EQ(pair[1], c.vertical);
        probe.release();
        // makeRoot overwrites mRoot in the next round, so the root goes here, after the probe
        // built on it. Clearing the pointer keeps TearDown from releasing it again.
        mRoot->release();
        mRoot = nullptr;
    }
}

// The codes separate two mistakes: 513 for a word that is not an alignment at all, 514 for a known
// word that does not fit its place, such as top as the horizontal half. The lax table accepts the
// same three values.
TEST_F(ParseAlignment, StrictParsesRaiseUnknownAndInvalidAlignments) {
    struct Case {
        const char* name;
        QvCore::Variant value;
        int code;
    };
    const Case kCases[] = {
        {"top and left", pairOf("top", "left"), 514},
        {"an unknown word", QvCore::Variant("sideways"), 513},
        {"before in a row", QvCore::Variant("before"), 514},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        LayoutElement& root = makeRoot("Panel", "row", 0, 0);
        auto& probe =
            *new ProbeLayout(root, LayoutManagerBase::kRow, 0, true); // counted: released below
        int pair[2] = {0, 0};
        try {
            probe.parseAlignment(c.value, pair);
            // Reached only if nothing was thrown. It records the failure without leaving the loop,
            // so the releases below still run.
            ADD_FAILURE() << "no failure";
        } catch (const RuntimeError& failure) {
            EXPECT_EQ(failure.getError(), c.code);
        }
        probe.release();
        mRoot->release();
        mRoot = nullptr;
    }
}

// The search answers a pointer into the order list at or after the given start, so offsets show
// the places: CENTER at 1 and RIGHT at 3 from left to right, LEFT at 3 from right to left. Null
// means the alignment cannot follow from that start.
TEST(AlignmentOrder, TheSearchStepsOverCenterAndFillFirst) {
    EXPECT_EQ(findAlignmentInList(kAlignCenter, kHorizontalOrderLTR, true),
              kHorizontalOrderLTR + 1);
    EXPECT_EQ(findAlignmentInList(kAlignFill, kHorizontalOrderLTR + 1, true), nullptr)
        << "FILL after CENTER";
    EXPECT_EQ(findAlignmentInList(kAlignRight, kHorizontalOrderLTR + 1, true),
              kHorizontalOrderLTR + 3);
    EXPECT_EQ(findAlignmentInList(kAlignLeft, kHorizontalOrderRTL, true), kHorizontalOrderRTL + 3);
    EXPECT_EQ(findAlignmentInList(0, kVerticalOrder, true), nullptr);
    EXPECT_EQ(alignmentName(kAlignLeft).toUTF8(), "LEFT");
    EXPECT_EQ(alignmentName(9).toUTF8(), "");
    QvCore::Variant value;
    EXPECT_EQ(lookupAlignmentValue("center", value), 0);
    EXPECT_EQ(value.getInteger(), kAlignCenter);
    // An unknown word gives the code 2, while a found one gives 0 and fills the value.
    EXPECT_EQ(lookupAlignmentValue("middle", value), 2);
}

} // namespace
} // namespace Trelis
