// AutoLayoutManagerTest.cpp: the layout pass: orientations, alignments, spacing and margins, size
// limits, nesting and right-to-left rows; every expected box worked out by hand.
#include "layout/LayoutFixture.h"

#include <optional>

namespace Trelis {
namespace {

// Runs the layout pass over a table of containers and compares each child's box and the
// container's preferred size with hand-computed numbers. build() turns a table row into a root
// with button leaves, the test chooses the layout mode by whether the row gives a size, and the
// results are read back from the elements. One root exists at a time, in mRoot, and is released
// after each row. kNone marks a size that is not given; it is negative because 0 could be a real
// size.
constexpr int kNone = -1;

// A leaf's own size and the properties to set on it. What is left at its default is not set at
// all, so the container's settings or the manager's defaults apply.
struct ChildSpec {
    int width, height;
    const char* hAlign = nullptr; // with vAlign: the child's alignment array; else its word
    const char* vAlign = nullptr;
    // The two minimums belong together: minWidth decides whether the pair is set, so a minHeight
    // alone has no effect. Either maximum works alone.
    int minWidth = kNone, minHeight = kNone, maxWidth = kNone, maxHeight = kNone;
    int indent = 0;
};

// One container with its children and expected result. In the first row, three children 20 wide,
// two gaps of 5 and two margins of 10 give 90, and the children start at 10, 35 and 60.
struct LayoutCase {
    const char* name;
    const char* orientation;
    // Spacing lies between neighbours in a row or column and margin around them all. A stack puts
    // its children over each other, so its spacing of 5 adds nothing to the 30 x 30 result.
    int spacing, margin;
    const char* alignChildren;
    std::vector<ChildSpec> children;
    // Give both or neither: width alone is tested for kNone.
    int width, height; // the container's size, or kNone for mode 1 from the content
    // Position and size for each child, in child order. Two FILL children in 86 share 86 - 20 - 5
    // = 61, 30 each with 1 left over. Centring 10 in a height of 15 gives an offset of 2, the half
    // cut off. A RIGHT group of 20 + 5 + 20 in 100 starts at 55.
    std::vector<BoxValue> expected;
    // For a container with a given size this is that size, even where the content needs more;
    // otherwise it comes from the content, margins and any indent, as in 40 + 7 = 47.
    int preferredWidth, preferredHeight;
};

// clang-format off
const LayoutCase kCases[] = {
    {"row of three, spacing and margins",
     "row",
     5,
     10,
     "center",
     {{20, 10}, {20, 10}, {20, 10}},
     kNone,
     kNone,
     {{10, 10, 20, 10}, {35, 10, 20, 10}, {60, 10, 20, 10}},
     90,
     30},
    {"row centres across, truncating",
     "row",
     5,
     10,
     "center",
     {{20, 10}, {20, 15}},
     kNone,
     kNone,
     {{10, 12, 20, 10}, {35, 10, 20, 15}},
     65,
     35},
    {"row across: top, bottom, fill",
     "row",
     0,
     0,
     "top",
     {{10, 10}, {10, 20, "bottom"}, {10, 5, "fill", nullptr, kNone, kNone, kNone, 40}},
     kNone,
     kNone,
     {{0, 0, 10, 10}, {10, 0, 10, 20}, {20, 0, 10, 20}},
     30,
     20},
    {"row: a FILL child takes the free width",
     "row",
     5,
     10,
     "center",
     {{20, 10, "left", "center"}, {20, 10, "fill", "center", kNone, kNone, 100, kNone}},
     110,
     30,
     {{10, 10, 20, 10}, {35, 10, 65, 10}},
     110,
     30},
    {"row: two FILL children share, the remainder stays unused",
     "row",
     5,
     10,
     "center",
     {{20, 10, "fill", "center", kNone, kNone, 100, kNone},
      {20, 10, "fill", "center", kNone, kNone, 100, kNone}},
     86,
     30,
     {{10, 10, 30, 10}, {45, 10, 30, 10}},
     86,
     30},
    {"row: a fixed FILL child keeps its width, its minimum taken off",
     "row",
     5,
     10,
     "center",
     {{20, 10, "fill", "center", kNone, kNone, 100, kNone},
      {20, 10, "fill", "center", 20, 10, 20, 10}},
     86,
     30,
     {{10, 10, 21, 10}, {36, 10, 20, 10}},
     86,
     30},
    {"row: FILL stops at the maximum",
     "row",
     0,
     0,
     "center",
     {{20, 10, "fill", "center", kNone, kNone, 30, kNone}},
     100,
     10,
     {{0, 0, 30, 10}},
     100,
     10},
    {"row: LEFT, CENTER and RIGHT groups",
     "row",
     5,
     0,
     "center",
     {{10, 10, "left", "center"}, {10, 10, "center", "center"}, {10, 10, "right", "center"}},
     100,
     10,
     {{0, 0, 10, 10}, {45, 0, 10, 10}, {90, 0, 10, 10}},
     100,
     10},
    {"row without strict: LEFT after RIGHT joins the RIGHT group",
     "row",
     5,
     0,
     "center",
     {{20, 10, "right", "center"}, {20, 10, "left", "center"}},
     100,
     20,
     {{55, 5, 20, 10}, {80, 5, 20, 10}},
     100,
     20},
    {"column: left, right, center and fill",
     "column",
     5,
     10,
     "left",
     {{100, 10}, {40, 10, "right"}, {40, 10, "center"}, {40, 10, "fill"}},
     kNone,
     kNone,
     {{10, 10, 100, 10}, {70, 25, 40, 10}, {40, 40, 40, 10}, {10, 55, 100, 10}},
     120,
     75},
    {"column: a LEFT child is indented",
     "column",
     0,
     0,
     "left",
     {{40, 10, nullptr, nullptr, kNone, kNone, kNone, kNone, 7}},
     kNone,
     kNone,
     {{7, 0, 40, 10}},
     47,
     10},
    {"column: BOTTOM and CENTER groups share the free height",
     "column",
     0,
     0,
     "left",
     {{10, 10, "left", "center"}, {10, 10, "left", "bottom"}},
     10,
     50,
     {{0, 15, 10, 10}, {0, 40, 10, 10}},
     10,
     50},
    {"stack: every child centred on both axes",
     "stack",
     5,
     0,
     "center",
     {{30, 10}, {10, 30}},
     kNone,
     kNone,
     {{0, 10, 30, 10}, {10, 0, 10, 30}},
     30,
     30},
    {"stack: fill stretches both ways",
     "stack",
     0,
     2,
     "fill",
     {{30, 10}, {10, 30}},
     kNone,
     kNone,
     {{2, 2, 30, 30}, {2, 2, 30, 30}},
     34,
     34},
    {"stack: right and bottom corners",
     "stack",
     0,
     0,
     "center",
     {{30, 30}, {10, 10, "right", "bottom"}},
     kNone,
     kNone,
     {{0, 0, 30, 30}, {20, 20, 10, 10}},
     30,
     30},
    {"a child smaller than its minimum grows to it",
     "row",
     0,
     0,
     "top",
     {{5, 5, nullptr, nullptr, 20, 10, kNone, kNone}},
     kNone,
     kNone,
     {{0, 0, 20, 10}},
     20,
     10},
    {"a child larger than its maximum shrinks to it",
     "row",
     0,
     0,
     "top",
     {{50, 50, nullptr, nullptr, kNone, kNone, 20, 10}},
     kNone,
     kNone,
     {{0, 0, 20, 10}},
     20,
     10},
    {"a container smaller than its content still lays out in its size",
     "row",
     5,
     10,
     "top",
     {{20, 10}, {20, 10}},
     40,
     30,
     {{10, 10, 20, 10}, {35, 10, 20, 10}},
     40,
     30},
};
// clang-format on

class AutoLayoutCases : public LayoutFixture {
protected:
    std::vector<LayoutElement*> build(const LayoutCase& c) {
        // Also leaves the new container in mRoot, where the test finds it after build() returns.
        LayoutElement& root = makeRoot("Panel", c.orientation, c.spacing, c.margin);
        root.put(kWzProperty_AlignChildren, QvCore::Variant(c.alignChildren));
        if (c.width != kNone) putSize(root, kWzProperty_Size, c.width, c.height);
        std::vector<LayoutElement*> children;
        for (const ChildSpec& spec : c.children) {
            LayoutElement* child = root.addLeaf("Button", spec.width, spec.height);
            // Two words become an alignment array and a single hAlign a plain word. With neither,
            // the child follows the container's alignChildren; a vAlign alone would be ignored.
            if (spec.hAlign && spec.vAlign)
                setAlignment(*child, spec.hAlign, spec.vAlign);
            else if (spec.hAlign)
                child->put(kWzProperty_Alignment, QvCore::Variant(spec.hAlign));
            if (spec.minWidth != kNone)
                putSize(*child, kWzProperty_MinimumSize, spec.minWidth, spec.minHeight);
            // A maximum is stored as a pair, so the side not given gets 1000, far beyond every box
            // in the table and thus no limit.
            if (spec.maxWidth != kNone || spec.maxHeight != kNone)
                putSize(*child, kWzProperty_MaximumSize,
                        spec.maxWidth != kNone ? spec.maxWidth : 1000,
                        spec.maxHeight != kNone ? spec.maxHeight : 1000);
            if (spec.indent) child->put(kWzProperty_Indent, QvCore::Variant(spec.indent));
            children.push_back(child);
        }
        return children;
    }
};

TEST_F(AutoLayoutCases, ChildrenGetTheBoxesWorkedOutByHand) {
    for (const LayoutCase& c : kCases) {
        SCOPED_TRACE(c.name);
        std::vector<LayoutElement*> children = build(c);
        // A container without a size must be measured from its content, which takes the full mode;
        // one with a size is laid out within it.
        const int mode =
            c.width == kNone ? LayoutManagerBase::kModeFull : LayoutManagerBase::kModeDefault;
        QvCore::Error errors;
        // A failed pass ends the test here with the collected error text, since the boxes would
        // mean nothing.
        ASSERT_EQ(managerOf(*mRoot).layout(mode, false, &errors), 0) << errors.getText().toUTF8();
        expectBoxes(children, c.expected);
        // The pass stores the preferred size on the container itself, so it must be read before
        // the release below.
        const auto preferred = storedPair(*mRoot, kWzProperty_PreferredSize);
        EXPECT_EQ(preferred.first, c.preferredWidth);
        EXPECT_EQ(preferred.second, c.preferredHeight);
        // Drops this row's container before the next build(). Clearing the pointer keeps mRoot
        // from naming a released element between rows and after the last one.
        mRoot->release();
        mRoot = nullptr;
    }
}

} // namespace
} // namespace Trelis
