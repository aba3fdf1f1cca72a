// GeometryPropertiesTest.cpp: bounds made of location and size, clamping between the size
// limits in both orders, preferred sizes with -1 fields, write-back of geometry values, pushes.
#include "support/PropertyComponentFixture.h"

#include "layout/Bounds.h"
#include "layout/Dimension.h"
#include "layout/Point.h"
#include "model/PropertyIds.h"
#include "qvcore/ErrorCodes.h"

#include <gtest/gtest.h>

namespace Trelis {

namespace {

// Puts geometry members on a button and compares what is read back with expected text. The values
// go in as plain arrays of two or four numbers and come back as live geometry values. Some cases
// run on the element alone, others after createWidgetTree, when the pushed result can also be seen
// in the widget's bounds. A put can be altered by the limits held at that moment, so the order of
// the puts decides the expected numbers.
QvCore::Variant pair(int a, int b) {
    return QvCore::Variant(QvCore::Array{QvCore::Variant(a), QvCore::Variant(b)});
}

// The numbers are left, top, right and bottom, not width and height: quad(10, 20, 110, 70) stands
// for location 10,20 and size 100,50.
QvCore::Variant quad(double a, double b, double c, double d) {
    return QvCore::Variant(QvCore::Array{QvCore::Variant(a), QvCore::Variant(b), QvCore::Variant(c),
                                         QvCore::Variant(d)});
}

// A value that is no pair falls back to its own text, which is how a limit without value can be
// compared with "undefined" in the same table as sizes such as "50,100".
std::string text(const QvCore::Variant& value) {
    int first = 0, second = 0;
    if (!getGeometryPair(value, first, second)) return value.toString().toUTF8();
    return std::to_string(first) + "," + std::to_string(second);
}

using GeometryPropertiesTest = DialogWithButtonFixture;

TEST_F(GeometryPropertiesTest, SizesStayBetweenTheLimitsInBothOrders) {
    struct Put {
        std::uint32_t id;
        int width, height;
    };
    // The puts run in the order listed, and that order is what the first two rows compare.
    struct Case {
        const char* label;
        std::vector<Put> puts;
        const char* size;
        const char* minimum;
        const char* maximum;
    };
    // The limit put first wins. With minimum 50,50 held, a maximum of 40,100 becomes 50,100; with
    // maximum 40,100 held, a minimum of 50,50 becomes 40,50. The size 10,10 put afterwards is
    // raised to the minimum, so it reads 50,50 in one order and 40,50 in the other. Width and
    // height are clamped separately.
    const Case cases[] = {
        {"minimum first raises the later maximum",
         {{kWzProperty_MinimumSize, 50, 50},
          {kWzProperty_MaximumSize, 40, 100},
          {kWzProperty_Size, 10, 10}},
         "50,50",
         "50,50",
         "50,100"},
        {"maximum first lowers the later minimum",
         {{kWzProperty_MaximumSize, 40, 100},
          {kWzProperty_MinimumSize, 50, 50},
          {kWzProperty_Size, 10, 10}},
         "40,50",
         "40,50",
         "40,100"},
        {"a large size is lowered to the maximum",
         {{kWzProperty_MaximumSize, 40, 100}, {kWzProperty_Size, 90, 200}},
         "40,100",
         "0,0",
         "40,100"},
        {"a minimum grows the held size",
         {{kWzProperty_Size, 10, 10}, {kWzProperty_MinimumSize, 30, 5}},
         "30,10",
         "30,5",
         "undefined"},
        {"a maximum shrinks the held size",
         {{kWzProperty_Size, 60, 60}, {kWzProperty_MaximumSize, 100, 20}},
         "60,20",
         "0,0",
         "100,20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A new button for each row keeps the limits of one row from clamping the values of the
        // next.
        ControlElement* element = addChild(*window, "button");
        for (const Put& p : c.puts)
            ASSERT_EQ(put(*element, p.id, pair(p.width, p.height)), 0);
        EXPECT_EQ(text(get(*element, kWzProperty_Size)), c.size);
        // A row that puts no minimum expects "0,0" here, while a missing maximum reads as
        // undefined. The two limits have different defaults.
        EXPECT_EQ(text(get(*element, kWzProperty_MinimumSize)), c.minimum);
        EXPECT_EQ(text(get(*element, kWzProperty_MaximumSize)), c.maximum);
    }
}

TEST_F(GeometryPropertiesTest, ALimitPutResizesTheWidgetAtOnce) {
    ASSERT_EQ(put(*button, kWzProperty_Location, pair(5, 6)), 0);
    ASSERT_EQ(put(*button, kWzProperty_Size, pair(10, 10)), 0);
    ASSERT_EQ(button->createWidgetTree(nullptr), 0);
    ComponentWidget& widget = widgetOf(*button);
    // The rectangle holds edges, so location 5,6 and size 10,10 give right 15 and bottom 16.
    ASSERT_EQ(widget.bounds, (QvCore::Rect{5, 6, 15, 16}));
    ASSERT_EQ(put(*button, kWzProperty_MaximumSize, pair(8, 100)), 0);
    // The held width 10 is cut to 8, which moves the right edge to 5 + 8 = 13. The height 10 is
    // below 100 and stays.
    EXPECT_EQ(widget.bounds, (QvCore::Rect{5, 6, 13, 16}));
    // The new minimum is lowered to the maximum, then grows the held size.
    ASSERT_EQ(put(*button, kWzProperty_MinimumSize, pair(40, 12)), 0);
    // Minimum 40,12 meets maximum 8,100 and becomes 8,12. The held size 8,10 then grows to 8,12,
    // so the bottom is 6 + 12 = 18 and the right edge stays at 13.
    EXPECT_EQ(widget.bounds, (QvCore::Rect{5, 6, 13, 18}));
}

TEST_F(GeometryPropertiesTest, AnUnsetOrNegativeSideIsPushedAsNothing) {
    put(*button, kWzProperty_Location, pair(5, 6));
    ASSERT_EQ(put(*button, kWzProperty_Size, pair(-1, 8)), 0);
    ASSERT_EQ(button->createWidgetTree(nullptr), 0);
    // The width -1 counts as zero in the push: right equals left at 5, while the height 8 gives
    // bottom 14.
    EXPECT_EQ(widgetOf(*button).bounds, (QvCore::Rect{5, 6, 5, 14}));
    ASSERT_EQ(put(*button, kWzProperty_Size, pair(9, -30)), 0);
    // Another negative number is treated like -1. The height -30 leaves bottom at the top edge 6
    // and does not turn the rectangle over.
    EXPECT_EQ(widgetOf(*button).bounds, (QvCore::Rect{5, 6, 14, 6}));
}

TEST_F(GeometryPropertiesTest, BoundsAreMadeOfLocationAndSize) {
    QvCore::Variant bounds;
    // The element's own get is called here because its return code matters as well as the
    // undefined value.
    EXPECT_EQ(button->get(kWzProperty_Bounds, bounds), QvCore::kErrNotHandled);
    EXPECT_TRUE(bounds.isUndefined());
    put(*button, kWzProperty_Size, pair(30, 20));
    EXPECT_TRUE(get(*button, kWzProperty_Bounds).isUndefined()); // no location yet
    put(*button, kWzProperty_Location, pair(5, 7));
    double sides[4] = {};
    ASSERT_TRUE(getGeometryQuad(get(*button, kWzProperty_Bounds), sides));
    // The far edges are sums: 5 + 30 = 35 and 7 + 20 = 27.
    EXPECT_EQ(std::vector<double>(sides, sides + 4), (std::vector<double>{5, 7, 35, 27}));

    // `placement` names the same member.
    std::uint32_t id = 0;
    ASSERT_EQ(button->getIDForName("placement", id, QvCore::kLookupOnly), 0);
    EXPECT_EQ(id, kWzProperty_Bounds);
}

TEST_F(GeometryPropertiesTest, ABoundsPutIsSplitAndClamped) {
    struct Case {
        const char* label;
        QvCore::Variant bounds;
        const char* location;
        const char* size;
    };
    // In the second row 0.7 reads back as 0 and the right edge 10.9 gives width 10. In the last
    // row the 2 x 2 rectangle is raised to the minimum 4,3 while its location stays at 0,0.
    const Case cases[] = {
        {"whole numbers", quad(10, 20, 110, 70), "10,20", "100,50"},
        {"fractions are truncated", quad(0.7, 0, 10.9, 5), "0,0", "10,5"},
        {"below the minimum", quad(0, 0, 2, 2), "0,0", "4,3"},
    };
    // The minimum holds for the whole table, but it is small enough to change just the last row.
    put(*button, kWzProperty_MinimumSize, pair(4, 3));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ASSERT_EQ(put(*button, kWzProperty_Bounds, c.bounds), 0);
        EXPECT_EQ(text(get(*button, kWzProperty_Location)), c.location);
        EXPECT_EQ(text(get(*button, kWzProperty_Size)), c.size);
    }
    // The refused text must leave the size of the last row, 4,3, in place.
    EXPECT_NE(put(*button, kWzProperty_Bounds, QvCore::Variant("wide")), 0);
    EXPECT_EQ(text(get(*button, kWzProperty_Size)), "4,3"); // nothing stored
}

TEST_F(GeometryPropertiesTest, LimitsWithoutValue) {
    EXPECT_EQ(text(get(*button, kWzProperty_MinimumSize)), "0,0");
    EXPECT_TRUE(get(*button, kWzProperty_MaximumSize).isUndefined());
    // From here on the defaults come from the widget and the screen, so the same two reads give
    // other answers than above.
    ASSERT_EQ(button->createWidgetTree(nullptr), 0);
    EXPECT_EQ(text(get(*button, kWzProperty_MinimumSize)), "7,3");       // the widget's
    EXPECT_EQ(text(get(*button, kWzProperty_MaximumSize)), "1870,1030"); // screen less 50
    // The maximum is worked out at the time of the read. Storing it would turn a default into a
    // limit that was set.
    EXPECT_FALSE(button->isPropertyDefined(kWzProperty_MaximumSize));    // not stored
}

TEST_F(GeometryPropertiesTest, PreferredSizesTakeUnsetFieldsFromTheElement) {
    struct Case {
        const char* label;
        int width, height;
        const char* read;
    };
    // Without widget the element's preferred size is the platform default of a Button.
    const Case cases[] = {
        {"width unset", -1, 30, "100,30"},
        {"height unset", 12, -1, "12,20"},
        {"both unset", -1, -1, "-1,-1"},
        {"both set", 12, 13, "12,13"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ASSERT_EQ(put(*button, kWzProperty_PreferredSize, pair(c.width, c.height)), 0);
        EXPECT_EQ(text(get(*button, kWzProperty_PreferredSize)), c.read);
        QvCore::Variant stored;
        // Reading the stored value directly shows that the merge happened in the put and is not
        // repeated by get.
        button->getPropertyValue(kWzProperty_PreferredSize, stored);
        EXPECT_EQ(text(stored), c.read); // the merged size is stored
    }
    // A button without any preferred size put shows the default itself, unaffected by the rows
    // above.
    ControlElement* fresh = addChild(*window, "button");
    EXPECT_EQ(text(get(*fresh, kWzProperty_PreferredSize)), "100,20");
}

TEST_F(GeometryPropertiesTest, ChangedFieldsOfReadValuesAreWrittenBack) {
    put(*button, kWzProperty_MaximumSize, pair(50, 50));
    put(*button, kWzProperty_Size, pair(10, 10));
    put(*button, kWzProperty_Location, pair(1, 2));
    ASSERT_EQ(button->createWidgetTree(nullptr), 0);
    ComponentWidget& widget = widgetOf(*button);

    struct Case {
        std::uint32_t id;
        const char* field;
        int value;
        std::uint32_t readBack;
        const char* expected;
    };
    // The rows share one button and build on each other, so they cannot be reordered. The size
    // goes from 10,10 to 50,10 because of the maximum 50,50. With location 1,9 the bounds are
    // 1,9,51,19, and right 31 makes the width 30. The maximum height 8 then shrinks the size to
    // 30,8.
    const Case cases[] = {
        {kWzProperty_Size, "width", 80, kWzProperty_Size, "50,10"}, // clamped
        {kWzProperty_Location, "y", 9, kWzProperty_Location, "1,9"},
        {kWzProperty_Bounds, "right", 31, kWzProperty_Size, "30,10"},
        {kWzProperty_MaximumSize, "height", 8, kWzProperty_Size, "30,8"},
        {kWzProperty_PreferredSize, "width", 70, kWzProperty_PreferredSize, "70,20"}, // 80,20 read
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        QvCore::Variant value = get(*button, c.id);
        ASSERT_TRUE(value.isLiveObject());
        // The put goes to the value that was read, not to the button. The change reaches the
        // element because the value writes itself back.
        ASSERT_EQ(value.getLiveObject()->put(QvCore::String(c.field), QvCore::Variant(c.value)), 0);
        EXPECT_EQ(text(get(*button, c.readBack)), c.expected);
    }
    // This is the sum of the rows above: location 1,9 and size 30,8 end at 31,17. The preferred
    // size does not move the widget.
    EXPECT_EQ(widget.bounds, (QvCore::Rect{1, 9, 31, 17}));
}

TEST_F(GeometryPropertiesTest, LocationAndSizeAreReadBackFromTheWidget) {
    put(*button, kWzProperty_Location, pair(1, 2));
    put(*button, kWzProperty_Size, pair(3, 4));
    ASSERT_EQ(button->createWidgetTree(nullptr), 0);
    widgetOf(*button).bounds = {20, 30, 60, 50}; // the user moved and resized it
    // Marking the stored values invalid makes the next get ask the widget. Its edges 20,30,60,50
    // give location 20,30 and size 40,20.
    button->setStoredValueValid(kWzProperty_Location, false);
    button->setStoredValueValid(kWzProperty_Size, false);
    EXPECT_EQ(text(get(*button, kWzProperty_Location)), "20,30");
    EXPECT_EQ(text(get(*button, kWzProperty_Size)), "40,20");
    // The window bounds cannot be put on a button, and the code tells the caller so.
    EXPECT_EQ(put(*button, kWzProperty_WindowBounds, quad(0, 0, 1, 1)), QvCore::kErrNotHandled);
}

} // namespace

} // namespace Trelis
