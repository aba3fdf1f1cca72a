// LayoutManagerBaseTest.cpp: nesting, right-to-left rows, outsets and margin overlap, the resize
// and compatible passes, script layout objects, the script methods and the failures of a pass.
#include "layout/Dimension.h"
#include "layout/LayoutFixture.h"
#include "layout/Point.h"
#include "model/ErrorCodes.h"
#include "model/RuntimeError.h"
#include "model/TrelisBase.h"
#include "qvcore/ScriptObject.h"

#include <new>
#include <stdexcept>
#include <string>

namespace Trelis {
namespace {

// Every entry's text, one per line.
std::string textOf(const QvCore::Error& error) {
    std::string text;
    for (const auto& entry : error)
        text += QvCore::Error::getText(entry).toUTF8() + "\n";
    return text;
}

class LayoutPasses : public LayoutFixture {};

// A layout object whose reading of the container's spacing fails as the test says.
class FailingLayout : public LayoutManagerBase {
public:
    // Takes a plain function pointer, which a lambda without captures converts to, so a table of
    // cases can supply it.
    FailingLayout(ElementBase& container, void (*fail)())
        : LayoutManagerBase("FailingLayout", container), mFail(fail) {}
    // The three passes all read the spacing through this method, which makes it one place from
    // which each of them can be made to fail.
    void getSpacing(unsigned&) override { mFail(); }

private:
    void (*mFail)();
};

// ---- Nesting ----

TEST_F(LayoutPasses, ChildContainersAreLaidOutFirstFromTheInsideOut) {
    // The group must be measured before the root can place it. Its preferred size is 20 + 20 = 40
    // by 10, so the root needs 10 + 40 + 5 + 30 + 10 = 95 by 10 + 20 + 10 = 40. The group is
    // centred beside the taller leaf at 10 + (20 - 10) / 2 = 15, and the leaf starts at 10 + 40 +
    // 5 = 55.
    LayoutElement& root = makeRoot("Panel", "row", 5, 10);
    LayoutElement* group = root.addContainer("Group", "row");
    LayoutElement* first = group->addLeaf("Button", 20, 10);
    LayoutElement* second = group->addLeaf("Button", 20, 10);
    LayoutElement* leaf = root.addLeaf("Button", 30, 20);
    ASSERT_EQ(managerOf(root).layout(1, false, nullptr), 0);
    expectBoxes({group, leaf}, {{10, 15, 40, 10}, {55, 10, 30, 20}});
    // Boxes are relative to the parent, so the first button is at 0 although its group is at 10.
    expectBoxes({first, second}, {{0, 0, 20, 10}, {20, 0, 20, 10}});
    EXPECT_EQ(storedPair(*group, kWzProperty_PreferredSize), std::make_pair(40, 10));
    EXPECT_EQ(storedPair(root, kWzProperty_PreferredSize), std::make_pair(95, 40));
}

// The group is first laid out at its preferred width of 20 and then stretched to the 100 of the
// column. Without a second layout in the new size, its fill leaf would stay 20 wide inside a group
// of 100.
TEST_F(LayoutPasses, AStretchedChildContainerIsLaidOutAgainInItsNewSize) {
    LayoutElement& root = makeRoot("Panel", "column", 0, 0);
    root.put(kWzProperty_AlignChildren, QvCore::Variant("left"));
    putSize(root, kWzProperty_Size, 100, 50);
    LayoutElement* group = root.addContainer("Group", "row");
    group->put(kWzProperty_Alignment, QvCore::Variant("fill"));
    LayoutElement* leaf = group->addLeaf("Button", 20, 10);
    setAlignment(*leaf, "fill", "center");
    // The maximum lies far above the 100 the leaf has to reach, so it does not hold back the
    // stretching.
    putSize(*leaf, kWzProperty_MaximumSize, 1000, 1000);
    ASSERT_EQ(managerOf(root).layout(0, false, nullptr), 0);
    expectBoxes({group, leaf}, {{0, 0, 100, 10}, {0, 0, 100, 10}});
}

// Fill would give the child the full 100, but the widget's own maximum caps it at 60. The limit
// must be consulted without being stored, or a later change of the widget's limit would be hidden
// behind the old number.
TEST_F(LayoutPasses, AStretchedChildWithoutStoredLimitsKeepsWithinItsWidgetsLimits) {
    LayoutElement& root = makeRoot("Panel", "column", 0, 0);
    root.put(kWzProperty_AlignChildren, QvCore::Variant("left"));
    putSize(root, kWzProperty_Size, 100, 50);
    LayoutElement* capped = root.addLeaf("Button", 20, 10);
    setAlignment(*capped, "fill", "center");
    capped->giveOutsetWidget().maximumWidth = 60;
    ASSERT_EQ(managerOf(root).layout(0, false, nullptr), 0);
    EXPECT_EQ(readBox(*capped).width, 60);
    EXPECT_FALSE(capped->isPropertyDefined(kWzProperty_MaximumSize));
    EXPECT_FALSE(capped->isPropertyDefined(kWzProperty_MinimumSize));
}

// Mode 0 leaves a container alone once it has both a size and a location. The other tests that use
// mode 0 set only the size and do get a layout, so the location is what makes the difference here.
TEST_F(LayoutPasses, DefaultModeDoesNothingWhenTheBoundsAreSet) {
    LayoutElement& root = makeRoot("Panel", "row", 0, 0);
    putSize(root, kWzProperty_Size, 100, 50);
    QvCore::Variant location;
    location.adoptLiveObject(new Point(0, 0));
    root.put(kWzProperty_Location, location);
    LayoutElement* leaf = root.addLeaf("Button", 20, 10);
    ASSERT_EQ(managerOf(root).layout(0, false, nullptr), 0);
    // The missing location and preferred size show that the pass returned early, rather than
    // running and arriving at the same numbers.
    EXPECT_FALSE(leaf->isPropertyDefined(kWzProperty_Location));
    EXPECT_FALSE(root.isPropertyDefined(kWzProperty_PreferredSize));
}

// The preferred size is 5 + 20 + 5 = 30 by 5 + 10 + 5 = 20, and the full layout also makes it the
// window's actual size.
TEST_F(LayoutPasses, AWindowLaidOutInFullTakesItsPreferredSize) {
    LayoutElement& root = makeRoot("Window", "row", 0, 5);
    root.addLeaf("Button", 20, 10);
    ASSERT_EQ(managerOf(root).layout(1, false, nullptr), 0);
    EXPECT_EQ(storedPair(root, kWzProperty_Size), std::make_pair(30, 20));
}

// The passes work on stored numbers and create no Dimension or Point; such an object comes into
// being when a script-style get asks for one. The tree has a stretched leaf and a nested group, so
// that the repeated layout and the resize are covered as well.
TEST_F(LayoutPasses, PassesMakeNoGeometryValueUntilOneIsHandedOut) {
    LayoutElement& root = makeRoot("Panel", "column", 0, 0);
    root.put(kWzProperty_AlignChildren, QvCore::Variant("left"));
    putSize(root, kWzProperty_Size, 100, 50);
    LayoutElement* group = root.addContainer("Group", "row");
    group->addLeaf("Button", 20, 10);
    LayoutElement* leaf = root.addLeaf("Button", 20, 10);
    setAlignment(*leaf, "fill", "center");
    ASSERT_EQ(managerOf(root).layout(0, false, nullptr), 0);
    ASSERT_EQ(managerOf(root).resize(false, nullptr), 0);
    EXPECT_EQ(Dimension::getInstanceCount(), 0);
    EXPECT_EQ(Point::getInstanceCount(), 0);

    // Read as a value, the size is one object until a pass changes it.
    QvCore::Variant before, again;
    // Holding on to this value also keeps the old object alive. A new object therefore cannot
    // reuse its address, and the pointer comparisons below are meaningful.
    ASSERT_EQ(leaf->get(kWzProperty_Size, before), 0);
    ASSERT_EQ(leaf->get(kWzProperty_Size, again), 0);
    EXPECT_EQ(before.getLiveObject(), again.getLiveObject());
    ASSERT_EQ(managerOf(root).layout(0, false, nullptr), 0);
    ASSERT_EQ(leaf->get(kWzProperty_Size, again), 0);
    EXPECT_EQ(before.getLiveObject(), again.getLiveObject()) << "the pass stored the same size";
    // The wider root stretches the leaf from 100 to 150. Only now does the stored size change, so
    // the next read has to hand out another object.
    putSize(root, kWzProperty_Size, 150, 50);
    ASSERT_EQ(managerOf(root).layout(0, false, nullptr), 0);
    ASSERT_EQ(leaf->get(kWzProperty_Size, again), 0);
    EXPECT_NE(before.getLiveObject(), again.getLiveObject());
    // The replacement carries the next object id, so a holder of the old value can tell that the
    // size has changed.
    EXPECT_EQ(again.getLiveObject()->getObjectID(), before.getLiveObject()->getObjectID() + 1);
    EXPECT_EQ(storedPair(*leaf, kWzProperty_Size), std::make_pair(150, 10));
}

// ---- Right to left ----

TEST_F(LayoutPasses, RightToLeftRowPlacesTheLeadingRightGroupAtTheRightEdge) {
    // The row is 100 wide, with children of 20 and a spacing of 5. Two LEFT children form a block
    // of 45 at the left edge, in which the first child is the rightmost at 20 + 5 = 25. A RIGHT
    // child ends at the right edge, at 100 - 20 = 80, and a CENTER one is at (100 - 20) / 2 = 40.
    struct Case {
        const char* name;
        std::vector<const char*> alignments;
        std::vector<int> xs;
    };
    // clang-format off
    const Case kCases[] = {
        {"RIGHT then LEFT", {"right", "left"}, {80, 0}},
        {"both LEFT: the first child is the rightmost", {"left", "left"}, {25, 0}},
        {"CENTER", {"center"}, {40}},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        LayoutElement& root = makeRoot("Panel", "row", 5, 0);
        putSize(root, kWzProperty_Size, 100, 20);
        // The value 1 selects right to left.
        root.put(ElementBase::kLayoutDirectionID, QvCore::Variant(1));
        std::vector<LayoutElement*> children;
        std::vector<BoxValue> boxes;
        for (std::size_t i = 0; i < c.alignments.size(); ++i) {
            children.push_back(root.addLeaf("Button", 20, 10));
            setAlignment(*children.back(), c.alignments[i], "center");
            // Vertically each child is centred: (20 - 10) / 2 = 5.
            boxes.push_back({c.xs[i], 5, 20, 10});
        }
        ASSERT_EQ(managerOf(root).layout(0, false, nullptr), 0);
        expectBoxes(children, boxes);
        // Each case needs a fresh root, so this one is released and the pointer cleared for
        // TearDown.
        mRoot->release();
        mRoot = nullptr;
    }
}

// From right to left the flow begins with RIGHT, so a RIGHT child after a LEFT one would have to
// go back. A strict pass refuses that and names the alignment that came too late.
TEST_F(LayoutPasses, RightToLeftRowRefusesLeftThenRightWhenStrict) {
    LayoutElement& root = makeRoot("Panel", "row", 5, 0);
    root.put(ElementBase::kLayoutDirectionID, QvCore::Variant(1));
    setAlignment(*root.addLeaf("Button", 20, 10), "left", "center");
    setAlignment(*root.addLeaf("Button", 20, 10), "right", "center");
    QvCore::Error errors;
    EXPECT_EQ(managerOf(root).layout(1, true, &errors), 514);
    EXPECT_NE(textOf(errors).find("RIGHT"), std::string::npos) << textOf(errors);
}

// ---- Outsets and margin overlap ----

TEST_F(LayoutPasses, AGroupWhoseChildReachesBeyondItsMarginsKeepsItsInnerBoxInLine) {
    // The leaf's left outset of 4 exceeds the group's margin of 0, so the leaf moves to 4 and the
    // group widens to 4 + 20 = 24. The root then shifts the group back to 10 - 4 = 6, which puts
    // the leaf itself at 6 + 4 = 10, exactly on the root's margin. The root's preferred width
    // remains 10 + 20 + 10 = 40.
    LayoutElement& root = makeRoot("Panel", "row", 0, 10);
    LayoutElement* group = root.addContainer("Group", "row");
    LayoutElement* leaf = group->addLeaf("Button", 20, 10);
    leaf->giveOutsetWidget().outset = QvCore::Rect{4, 0, 0, 0};
    ASSERT_EQ(managerOf(root).layout(1, false, nullptr), 0);
    QvCore::Variant overlap;
    // The qualified call goes straight to LiveObject's get, past any override in the element
    // classes.
    group->QvCore::LiveObject::get(QvCore::String(".marginOverlap"), overlap);
    ASSERT_TRUE(overlap.isRect());
    EXPECT_EQ(overlap.getRect().left, 4);
    EXPECT_EQ(storedPair(*group, kWzProperty_PreferredSize), std::make_pair(24, 10));
    expectBoxes({group, leaf}, {{6, 10, 24, 10}, {4, 0, 20, 10}});
    EXPECT_EQ(storedPair(root, kWzProperty_PreferredSize), std::make_pair(40, 30));
}

TEST_F(LayoutPasses, OutsetsOfNeighboursWidenTheSpacingBetweenThem) {
    LayoutElement& root = makeRoot("Panel", "row", 2, 0);
    root.put(kWzProperty_AlignChildren, QvCore::Variant("top"));
    LayoutElement* first = root.addLeaf("Button", 20, 10);
    LayoutElement* second = root.addLeaf("Button", 20, 10);
    // The sides of the rectangle run left, top, right, bottom, so the outsets set here are the two
    // that face each other across the gap.
    first->giveOutsetWidget().outset = QvCore::Rect{0, 0, 3, 0};
    second->giveOutsetWidget().outset = QvCore::Rect{2, 0, 0, 0};
    ASSERT_EQ(managerOf(root).layout(1, false, nullptr), 0);
    // carry 3 + 2 exceeds the spacing 2 by 3.
    expectBoxes({first, second}, {{0, 0, 20, 10}, {25, 0, 20, 10}});
}

TEST_F(LayoutPasses, HugeSpacingIsClampedAndHugeContentRefused) {
    LayoutElement& root = makeRoot("Panel", "row", 0, 0);
    root.put(kWzProperty_Spacing, QvCore::Variant(-5)); // stored as 4294967291
    root.addLeaf("Button", 20, 10);
    LayoutElement* second = root.addLeaf("Button", 20, 10);
    ASSERT_EQ(managerOf(root).layout(1, false, nullptr), 0);
    // The huge spacing is cut to 1000000, which puts the second child at 20 + 1000000.
    EXPECT_EQ(readBox(*second).x, 1000020);
    // With 202 children there are 201 gaps of 1000000. The total of about 201 million would still
    // fit an int, but the pass refuses it with 41 instead of placing the children.
    for (int i = 0; i < 200; ++i)
        root.addLeaf("Button", 20, 10);
    QvCore::Error errors;
    EXPECT_EQ(managerOf(root).layout(1, false, &errors), 41);
    EXPECT_NE(textOf(errors).find("Panel layout failed"), std::string::npos);
}

// The overlap recorded by one pass is still there after another pass that no longer needs it. Code
// that reads the overlap must not take it as proof of a current outset.
TEST_F(LayoutPasses, AMarginOverlapStaysOnceTheOutsetIsGone) {
    LayoutElement& root = makeRoot("Panel", "row", 0, 0);
    LayoutElement* group = root.addContainer("Group", "row");
    // Keeps a reference to the widget, so that the outset can be changed between the passes
    // without touching the element.
    OutsetWidget& widget = group->addLeaf("Button", 20, 10)->giveOutsetWidget();
    widget.outset = QvCore::Rect{0, 2, 0, 0};
    ASSERT_EQ(managerOf(root).layout(1, false, nullptr), 0);
    widget.outset = QvCore::Rect{};
    ASSERT_EQ(managerOf(root).layout(1, false, nullptr), 0);
    QvCore::Variant overlap;
    group->QvCore::LiveObject::get(QvCore::String(".marginOverlap"), overlap);
    ASSERT_TRUE(overlap.isRect());
    EXPECT_EQ(overlap.getRect().top, 2) << "an earlier pass's overlap is not cleared";
}

// ---- Resize ----

TEST_F(LayoutPasses, ResizeRePlacesTheChildrenAndGrowsAContainerTooSmallForThem) {
    // The full layout needs 10 + 20 + 5 + 20 + 10 = 65 by 30. At 105 the RIGHT child moves to 105
    // - 10 - 20 = 75 and the left one stays. At 50 the children do not fit, so they go back to
    // their closest places and the root grows to 65.
    LayoutElement& root = makeRoot("Panel", "row", 5, 10);
    LayoutElement* left = root.addLeaf("Button", 20, 10);
    LayoutElement* right = root.addLeaf("Button", 20, 10);
    setAlignment(*right, "right", "center");
    ASSERT_EQ(managerOf(root).layout(1, false, nullptr), 0);
    expectBoxes({left, right}, {{10, 10, 20, 10}, {35, 10, 20, 10}});

    struct Step {
        int width, height;
        BoxValue left, right;
        std::pair<int, int> size;
    };
    // clang-format off
    const Step kSteps[] = {
        {105, 30, {10, 10, 20, 10}, {75, 10, 20, 10}, {105, 30}},
        {50, 30, {10, 10, 20, 10}, {35, 10, 20, 10}, {65, 30}},
    };
    // clang-format on
    for (const Step& step : kSteps) {
        // The steps share one root, so the second one shrinks from the 105 that the first has
        // left.
        SCOPED_TRACE(step.width);
        putSize(root, kWzProperty_Size, step.width, step.height);
        ASSERT_EQ(managerOf(root).resize(false, nullptr), 0);
        expectBoxes({left, right}, {step.left, step.right});
        EXPECT_EQ(storedPair(root, kWzProperty_Size), step.size);
        EXPECT_EQ(managerOf(root).getMode(), LayoutManagerBase::kModeResize);
    }
}

// Two reasons to return early: there is no size to fit the children into, or the children already
// fill it. In the second part a leaf of 20 by 10 at 0, 0 covers a root of the same size without
// margins.
TEST_F(LayoutPasses, ResizeWithoutSizeOrWithTheChildrenSpanningItDoesNothing) {
    LayoutElement& root = makeRoot("Panel", "row", 0, 0);
    LayoutElement* leaf = root.addLeaf("Button", 20, 10);
    ASSERT_EQ(managerOf(root).resize(false, nullptr), 0);
    EXPECT_FALSE(leaf->isPropertyDefined(kWzProperty_Location));

    putSize(*leaf, kWzProperty_Size, 20, 10);
    QvCore::Variant location;
    location.adoptLiveObject(new Point(0, 0));
    leaf->put(kWzProperty_Location, location);
    putSize(root, kWzProperty_Size, 20, 10);
    // Keeps the location object alive, so that finding the same pointer after the pass really
    // means the same object.
    QvCore::Variant held;
    leaf->getPropertyValue(kWzProperty_Location, held);
    ASSERT_EQ(managerOf(root).resize(false, nullptr), 0);
    QvCore::Variant now;
    leaf->getPropertyValue(kWzProperty_Location, now);
    EXPECT_EQ(now.getLiveObject(), held.getLiveObject()) << "the location was not written again";
}

// The left margin of 1 is smaller than the outset of 3, so it becomes 3 and the leaf starts there.
// The top margin has no larger outset and stays at 1. The root's own margins change, so a caller
// that set them reads back other numbers after a resize.
TEST_F(LayoutPasses, ResizeGrowsMarginsToTheOutsetsAndWritesThemBack) {
    LayoutElement& root = makeRoot("Panel", "row", 0, 1);
    putSize(root, kWzProperty_Size, 100, 30);
    LayoutElement* leaf = root.addLeaf("Button", 20, 10);
    putSize(*leaf, kWzProperty_Size, 20, 10);
    leaf->giveOutsetWidget().outset = QvCore::Rect{3, 0, 0, 0};
    ASSERT_EQ(managerOf(root).resize(false, nullptr), 0);
    QvCore::Variant margins;
    root.get(kWzProperty_Margins, margins);
    double sides[4] = {};
    ASSERT_TRUE(getGeometryQuad(margins, sides));
    EXPECT_EQ(sides[0], 3);
    EXPECT_EQ(sides[1], 1);
    EXPECT_EQ(readBox(*leaf).x, 3);
}

// ---- Compatible layout ----

TEST_F(LayoutPasses, CompatibleLayoutKeepsTheFlowAndAlignsOnlyAcrossIt) {
    // The first child asks for right and bottom, but along the row it keeps its place at 10.
    // Across the row bottom is honoured: the content is 20 high, so its top is 10 + 20 - 10 = 20.
    // The second child follows at 10 + 20 + 5 = 35.
    LayoutElement& root = makeRoot("Panel", "row", 5, 10);
    LayoutElement* first = root.addLeaf("Button", 20, 10);
    setAlignment(*first, "right", "bottom");
    LayoutElement* second = root.addLeaf("Button", 20, 20);
    ASSERT_EQ(managerOf(root).layoutCompatible(1, nullptr), 0);
    expectBoxes({first, second}, {{10, 20, 20, 10}, {35, 10, 20, 20}});
    EXPECT_EQ(storedPair(root, kWzProperty_PreferredSize), std::make_pair(65, 40));
}

// The second child's RIGHT counts in both cases and gives 20 - 10 = 10. In the column its BOTTOM
// lies along the flow and has no effect; it simply follows at 10 + 5 = 15. In the stack both
// children share a content box of 20 by 10, so BOTTOM leaves it at 0.
TEST_F(LayoutPasses, CompatibleStackAndColumnPlacement) {
    struct Case {
        const char* orientation;
        BoxValue first, second;
    };
    // Children 20 x 10 (FILL across) and 10 x 10 (RIGHT and BOTTOM), no margins, spacing 5.
    // clang-format off
    const Case kCases[] = {
        {"column", {0, 0, 20, 10}, {10, 15, 10, 10}},
        {"stack", {0, 0, 20, 10}, {10, 0, 10, 10}},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.orientation);
        LayoutElement& root = makeRoot("Panel", c.orientation, 5, 0);
        LayoutElement* first = root.addLeaf("Button", 20, 10);
        setAlignment(*first, "fill", "fill");
        putSize(*first, kWzProperty_MaximumSize, 1000, 1000);
        LayoutElement* second = root.addLeaf("Button", 10, 10);
        setAlignment(*second, "right", "bottom");
        ASSERT_EQ(managerOf(root).layoutCompatible(1, nullptr), 0);
        expectBoxes({first, second}, {c.first, c.second});
        mRoot->release();
        mRoot = nullptr;
    }
}

TEST_F(LayoutPasses, TheScriptMethodRunsTheCompatibleLayoutWhenTheWindowAsksForIt) {
    // This test switches the compatible layout on in two places: in the toolkit's compatibility
    // object here, and in the window's creation properties below.
    QvCore::Variant compatibility;
    ASSERT_EQ(global().get(QvCore::String("compatibility"), compatibility), 0);
    compatibility.getLiveObject()->put(QvCore::String("wz2LayoutManager"), QvCore::Variant(true));
    // Built by hand because makeRoot creates a container without the top-level attribute.
    mRoot = new LayoutElement("Window", ElementBase::kAttrContainer | ElementBase::kAttrTopLevel);
    mRoot->put(kWzProperty_Orientation, QvCore::Variant("row"));
    mRoot->put(kWzProperty_Spacing, QvCore::Variant(0));
    putMargins(*mRoot, 0, 0, 0, 0);
    QvCore::Variant properties;
    properties.adoptLiveObject(new QvCore::LiveObject());
    properties.getLiveObject()->put(QvCore::String("wz2LayoutManager"), QvCore::Variant(true));
    ASSERT_EQ(mRoot->put(kWzProperty_CreationProps, properties), 0);
    // The width of 100 makes the two layouts distinguishable: an ordinary pass would put the RIGHT
    // leaf at 100 - 20 = 80, the compatible one leaves it at 0.
    putSize(*mRoot, kWzProperty_Size, 100, 10);
    LayoutElement* leaf = mRoot->addLeaf("Button", 20, 10);
    setAlignment(*leaf, "right", "center");
    QvCore::Variant layout, result;
    mRoot->get(kWzProperty_Layout, layout);
    ASSERT_EQ(
        layout.getLiveObject()->call(kWzProperty_Layout, QvCore::Array{QvCore::Variant(2)}, result),
        0);
    EXPECT_EQ(readBox(*leaf).x, 0) << "the compatible pass ignores alignment along the flow";
}

// ---- Script methods and script layout objects ----

TEST_F(LayoutPasses, TheLayoutMethodTakesModesZeroToTwoAndStrict) {
    // A missing mode and modes outside 0 to 2 are taken as 0 instead of failing. The last case
    // comes after a strict one on the same manager, so it also shows that strictness does not
    // carry over to the next call.
    struct Case {
        QvCore::Array args;
        int mode;
        bool strict;
    };
    const Case kCases[] = {
        {QvCore::Array{}, 0, false},
        {QvCore::Array{QvCore::Variant(5)}, 0, false},
        {QvCore::Array{QvCore::Variant(-1)}, 0, false},
        {QvCore::Array{QvCore::Variant(2), QvCore::Variant(true)}, 2, true},
        {QvCore::Array{QvCore::Variant(1)}, 1, false},
    };
    LayoutElement& root = makeRoot("Panel", "row", 0, 0);
    QvCore::Variant layout, result;
    root.get(kWzProperty_Layout, layout);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.mode);
        ASSERT_EQ(layout.getLiveObject()->call(kWzProperty_Layout, c.args, result), 0);
        EXPECT_EQ(managerOf(root).getMode(), c.mode);
        EXPECT_EQ(managerOf(root).isStrict(), c.strict);
    }
    ASSERT_EQ(layout.getLiveObject()->call(QvCore::String("resize"), QvCore::Array{}, result), 0);
    EXPECT_EQ(managerOf(root).getMode(), LayoutManagerBase::kModeResize);
}

// A script object that stands for a layout written in script.
class ScriptLayout : public QvCore::ScriptObject {
public:
    QvCore::String getClassName() const override { return "Object"; }
};

struct InvokeRecord {
    std::vector<std::string> calls;
    // The code that recordInvoke answers; 0 lets the pass go on.
    int code = 0;
};

// Stands in for the host's script engine: it notes the method with its arguments as one line of
// text, such as "layout 1", and answers the code the test has chosen.
int recordInvoke(void* data, QvCore::Variant*, const char* method, const QvCore::Array* args,
                 QvCore::Variant*, QvCore::Error* error) {
    // The data pointer is the one given to setInvokeScriptObjMethod together with this function.
    auto& record = *static_cast<InvokeRecord*>(data);
    std::string call = method;
    // A call without arguments may come with a null array, which leaves just the method name.
    for (int i = 0; args && i < args->length(); ++i)
        call += " " + (*args)[i].toString().toUTF8();
    record.calls.push_back(call);
    if (record.code && error) error->push(record.code, "script layout");
    return record.code;
}

TEST_F(LayoutPasses, AScriptLayoutObjectIsCalledThroughTheHost) {
    InvokeRecord record;
    TrelisBase::setInvokeScriptObjMethod(recordInvoke, &record);
    LayoutElement& root = makeRoot("Panel", "row", 0, 0);
    LayoutElement* custom = root.addContainer("Panel", "row");
    auto* script = new ScriptLayout();
    ASSERT_EQ(custom->put(kWzProperty_Layout, QvCore::Variant(script)), 0);
    // The container holds its own reference through the stored value, so the creator's one can go.
    script->release();
    // The recorded call computes nothing, so the test supplies the preferred size that the root
    // would otherwise expect from the child's layout.
    putSize(*custom, kWzProperty_PreferredSize, 30, 10);
    ASSERT_EQ(managerOf(root).layout(1, false, nullptr), 0);
    putSize(root, kWzProperty_Size, 50, 10);
    ASSERT_EQ(managerOf(root).resize(false, nullptr), 0);
    // The root's passes reach the script object once each, and the layout mode is handed on as the
    // argument.
    EXPECT_EQ(record.calls, (std::vector<std::string>{"layout 1", "resize"}));

    // A failure inside the script object must stop the root's pass and come back with the same
    // code, with the root's own message added.
    record.code = 56;
    QvCore::Error errors;
    EXPECT_EQ(managerOf(root).layout(1, false, &errors), 56);
    EXPECT_NE(textOf(errors).find("Panel layout failed"), std::string::npos) << textOf(errors);
    // The hook points at the record on this stack, so it must be removed before the test returns.
    TrelisBase::setInvokeScriptObjMethod(nullptr, nullptr);
}

// ---- Failures ----

TEST_F(LayoutPasses, FailuresComeBackWithTheirCodeAndTheFailedPass) {
    // Each failure has to arrive twice: as the return code and as a text that names the failed
    // pass or the offending word. The arrange step prepares a fresh root, and both passes run
    // strictly because the two alignment cases are only errors then.
    struct Case {
        const char* name;
        void (*arrange)(LayoutElement& root);
        bool resize;
        int code;
        const char* text;
    };
    // clang-format off
    const Case kCases[] = {
        {"a child container without a layout object",
         [](LayoutElement& root) {
             // Storing null takes away the layout object that addContainer's child would otherwise
             // have.
             root.addContainer("Group", "row")->put(kWzProperty_Layout, QvCore::Variant::null());
         },
         false, 55, "Panel layout failed"},
        {"an unknown alignment word when strict",
         [](LayoutElement& root) {
             root.put(kWzProperty_AlignChildren, QvCore::Variant("sideways"));
             root.addLeaf("Button", 10, 10);
         },
         false, 513, "sideways"},
        {"LEFT after RIGHT when strict",
         [](LayoutElement& root) {
             // In a left-to-right row, LEFT cannot follow RIGHT; this mirrors the order refused
             // from right to left.
             setAlignment(*root.addLeaf("Button", 10, 10), "right", "center");
             setAlignment(*root.addLeaf("Button", 10, 10), "left", "center");
         },
         false, 514, "LEFT"},
        {"a child container without a layout object in the resize pass",
         [](LayoutElement& root) {
             // A resize without a size would return early with 0 and never reach the child.
             putSize(root, kWzProperty_Size, 100, 30);
             LayoutElement* group = root.addContainer("Group", "row");
             putSize(*group, kWzProperty_Size, 20, 10);
             group->put(kWzProperty_Layout, QvCore::Variant::null());
         },
         true, 55, "Panel resize failed"},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        LayoutElement& root = makeRoot("Panel", "row", 0, 0);
        c.arrange(root);
        QvCore::Error errors;
        const int code = c.resize ? managerOf(root).resize(true, &errors)
                                  : managerOf(root).layout(1, true, &errors);
        EXPECT_EQ(code, c.code);
        EXPECT_NE(textOf(errors).find(c.text), std::string::npos) << textOf(errors);
        mRoot->release();
        mRoot = nullptr;
    }
}

// No exception may leave a pass. A RuntimeError keeps its own code, bad_alloc becomes the
// out-of-memory code, and another standard exception becomes kErrNoPlatformObject.
TEST_F(LayoutPasses, EveryPassAnswersAnExceptionWithItsCodeAndReleasesTheChildren) {
    struct Case {
        const char* name;
        void (*fail)();
        int code;
    };
    const Case kCases[] = {
        {"out of memory", [] { throw std::bad_alloc(); }, kErrOutOfMemory},
        {"another exception", [] { throw std::length_error("long"); }, kErrNoPlatformObject},
        {"a RuntimeError", [] { throw RuntimeError(kErrBadAlignment, QvCore::String("LEFT")); },
         kErrBadAlignment},
    };
    LayoutElement& root = makeRoot("Panel", "row", 0, 0);
    LayoutElement* leaf = root.addLeaf("Button", 10, 10);
    // The passes hold references to the children while they work. This count is the baseline that
    // must be restored even when a pass is cut short by an exception.
    const int references = leaf->getRefCount();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // The manager is made beside the container's own one and called directly, so it belongs to
        // the test and is released at the end of the round.
        auto* manager = new FailingLayout(root, c.fail);
        // One list for each pass, so that a message left by an earlier pass cannot satisfy the
        // check of a later one.
        QvCore::Error errors[3];
        const int codes[] = {manager->layout(1, false, &errors[0]),
                             manager->resize(false, &errors[1]),
                             manager->layoutCompatible(1, &errors[2])};
        // The compatible pass reports itself as a layout, so the first and third texts are the
        // same.
        const char* const texts[] = {"Panel layout failed", "Panel resize failed",
                                     "Panel layout failed"};
        for (int pass = 0; pass < 3; ++pass) {
            SCOPED_TRACE(texts[pass]);
            EXPECT_EQ(codes[pass], c.code);
            EXPECT_NE(textOf(errors[pass]).find(texts[pass]), std::string::npos);
        }
        EXPECT_EQ(leaf->getRefCount(), references) << "the kept children are released";
        manager->release();
    }
}

} // namespace
} // namespace Trelis
