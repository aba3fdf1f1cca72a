// GeometryValueTest.cpp: Bounds, Dimension, Point and Margins: construction, members, write-back.
#include "layout/Bounds.h"
#include "layout/Dimension.h"
#include "layout/GeometryValueProperties.h"
#include "layout/Margins.h"
#include "layout/Point.h"
#include "model/RuntimeError.h"

#include "qvcore/ErrorCodes.h"
#include "qvcore/FourCC.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace Trelis {
namespace {

// Holds the only reference to a new live object for the test's scope.
template <class T> struct Held {
    T* object;
    explicit Held(T* created) : object(created) {}
    ~Held() { object->release(); }
    // Copying is deleted because two holders of the same reference would each release it.
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    T* operator->() const { return object; }
    T& operator*() const { return *object; }
};

// Reads the collection through getLength and element, so one helper serves all four classes. The
// expected vectors rely on the order this gives: left, top, right, bottom for Bounds and Margins,
// width then height for Dimension.
std::vector<int> elementsOf(const GeometryValue& value) {
    std::vector<int> elements;
    for (std::uint32_t i = 0; i < value.getLength(); ++i)
        elements.push_back(value.element(int(i)));
    return elements;
}

// A plain object with number members, as a script would pass it.
QvCore::Variant plainObject(std::initializer_list<std::pair<const char*, double>> members) {
    // No release follows, because adoptLiveObject takes over the creator's reference. A Variant
    // built straight from a pointer holds a reference of its own instead, which is why the tests
    // can pass held objects that way.
    auto* object = new QvCore::LiveObject("Object");
    for (const auto& member : members)
        object->put(member.first, QvCore::Variant(member.second));
    QvCore::Variant value;
    value.adoptLiveObject(object);
    return value;
}

QvCore::Variant readMember(QvCore::LiveObject& object, const char* name) {
    QvCore::Variant value;
    // An unset member still answers 0 and gives an undefined value, so a nonzero code here means
    // the name itself was not found or not readable.
    EXPECT_EQ(object.get(name, value), 0) << name;
    return value;
}

// What constructing from a script value gave: the elements, or the code thrown.
struct Built {
    // Stays empty when the constructor threw.
    std::vector<int> elements;
    int code = 0;
};

// The holder exists only once the constructor has returned, so a throwing constructor leaves
// nothing to release. Only RuntimeError is turned into a code; another exception reaches the test
// framework and fails the test.
template <class T> Built build(const QvCore::Variant& value) {
    Built built;
    try {
        Held<T> geometry(new T(value));
        built.elements = elementsOf(*geometry);
    } catch (const RuntimeError& error) {
        built.code = error.getError();
    }
    return built;
}

// Four numbers mean different things by form: x 10, y 20, width 30, height 40 become the sides 10,
// 20, 10 + 30 = 40 and 20 + 40 = 60, while arrays, rectangles and left/top/right/bottom are taken
// as sides directly. Missing members or too few numbers give 19, and a kind of value the class
// does not take gives 47. Surplus array elements are ignored, as in the point built from 4, 5, 6.
// Fractions of a rectangle or point are cut off: -2.9 becomes -2.
TEST(GeometryValue, ConstructsFromEveryScriptForm) {
    using V = QvCore::Variant;
    struct Case {
        const char* name;
        // The lambda fixes the class to build, which lets one table mix the four classes.
        std::function<Built()> build;
        std::vector<int> elements;
        int code;
    };
    // clang-format off
    const Case kCases[] = {
        {"bounds from x, y, width, height", [] {return build<Bounds>( plainObject({{"x", 10}, {"y", 20}, {"width", 30}, {"height", 40}})); }, {10, 20, 40, 60}, 0},
        {"bounds from sides", [] {return build<Bounds>( plainObject({{"left", 1}, {"top", 2}, {"right", 3}, {"bottom", 4}})); }, {1, 2, 3, 4}, 0},
        {"bounds with x but no height", [] {return build<Bounds>(plainObject({{"x", 1}, {"y", 2}, {"width", 3}})); }, {}, 19},
        {"bounds from array text", [] { return build<Bounds>(V("[1,2,3,4]")); }, {1, 2, 3, 4}, 0},
        {"bounds from object text", [] { return build<Bounds>(V("{x: 1, y: 2, width: 3, height: 4}")); }, {1, 2, 4, 6}, 0},
        {"bounds from bad text", [] { return build<Bounds>(V("[1,2,")); }, {}, QvCore::kErrSyntax},
        {"bounds from three numbers", [] {return build<Bounds>(V(QvCore::Array{V(1), V(2), V(3)})); }, {}, 19},
        {"bounds from a boolean", [] { return build<Bounds>(V(true)); }, {}, 47},
        {"bounds from a rectangle truncates", [] {return build<Bounds>(V(QvCore::Rect{2.9, -2.9, 10.5, 20})); }, {2, -2, 10, 20}, 0},
        {"bounds from another collection", [] {Held<Margins> margins(new Margins(5, 6, 7, 8)); return build<Bounds>(V(margins.object)); }, {5, 6, 7, 8}, 0},
        {"margins from a number", [] { return build<Margins>(V(5)); }, {5, 5, 5, 5}, 0},
        {"margins from a rectangle", [] {return build<Margins>(V(QvCore::Rect{1, 2, 3, 4})); }, {1, 2, 3, 4}, 0},
        {"dimension from a rectangle", [] {return build<Dimension>(V(QvCore::Rect{1, 2, 3, 4})); }, {}, 47},
        {"dimension from a number", [] { return build<Dimension>(V(5)); }, {}, 47},
        {"dimension from object", [] {return build<Dimension>(plainObject({{"width", 7}, {"height", 8}})); }, {7, 8}, 0},
        {"dimension without height", [] {return build<Dimension>(plainObject({{"width", 7}})); }, {}, 19},
        {"point from a point", [] {return build<Point>(V(QvCore::Point{3.7, -1.2})); }, {3, -1}, 0},
        {"point from array", [] {return build<Point>(V(QvCore::Array{V(4), V(5), V(6)})); }, {4, 5}, 0},
        {"point from null", [] { return build<Point>(V::null()); }, {}, 47},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const Built built = c.build();
        EXPECT_EQ(built.code, c.code);
        // Cases that expect a code also expect no elements, so the pair of checks covers both
        // outcomes.
        EXPECT_EQ(built.elements, c.elements);
    }
}

// Doubles given to the constructor are rounded, unlike the fractions of a rectangle or point
// value, which are truncated. A half goes up: 2.5 gives 3 and -2.5 gives -2, as the floor of the
// number plus 0.5 would.
TEST(GeometryValue, DoublesRoundHalfUpTowardZero) {
    Held<Dimension> size(new Dimension(2.5, -2.5));
    EXPECT_EQ(elementsOf(*size), (std::vector<int>{3, -2}));
    // Values beyond the range of int stop at its limits instead of overflowing, NaN becomes 0, and
    // 0.49 rounds down to 0.
    Held<Bounds> huge(new Bounds(1e300, -1e300, std::numeric_limits<double>::quiet_NaN(), 0.49));
    EXPECT_EQ(elementsOf(*huge), (std::vector<int>{std::numeric_limits<int>::max(),
                                                   std::numeric_limits<int>::min(), 0, 0}));
}

// Near sides and sizes are views of the same four stored sides. With only x written, width stays
// undefined because the right side is still unset; writing width 30 then places the right side at
// 10 + 30 = 40.
TEST(GeometryValue, NewBoundsIsUnsetUntilItsSidesAreWritten) {
    Held<Bounds> bounds(new Bounds());
    EXPECT_FALSE(bounds->isComplete());
    for (const char* name : {"x", "y", "left", "top", "right", "bottom", "width", "height"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(readMember(*bounds, name).isUndefined());
    }
    EXPECT_EQ(bounds->put("x", QvCore::Variant(10)), 0);
    EXPECT_EQ(readMember(*bounds, "x"), QvCore::Variant(10));
    EXPECT_TRUE(readMember(*bounds, "width").isUndefined());
    EXPECT_EQ(bounds->put("width", QvCore::Variant(30)), 0);
    EXPECT_EQ(readMember(*bounds, "width"), QvCore::Variant(30));
    EXPECT_EQ(readMember(*bounds, "right"), QvCore::Variant(40));
}

// An unset near side counts as 0 when a size is read, so right 100 alone gives width 100. Writing
// left 10 for the first time then moves right to 110 and keeps that width. The vertical pair
// behaves alike: height 5 puts bottom at 5, and y 2 shifts it to 7.
TEST(GeometryValue, SettingAnUnsetNearSideKeepsTheSize) {
    Held<Bounds> bounds(new Bounds());
    ASSERT_EQ(bounds->put("right", QvCore::Variant(100)), 0);
    EXPECT_EQ(readMember(*bounds, "width"), QvCore::Variant(100));
    ASSERT_EQ(bounds->put("left", QvCore::Variant(10)), 0);
    EXPECT_EQ(readMember(*bounds, "right"), QvCore::Variant(110));
    EXPECT_EQ(readMember(*bounds, "width"), QvCore::Variant(100));
    ASSERT_EQ(bounds->put("height", QvCore::Variant(5)), 0);
    EXPECT_EQ(readMember(*bounds, "bottom"), QvCore::Variant(5));
    ASSERT_EQ(bounds->put("y", QvCore::Variant(2)), 0);
    EXPECT_EQ(elementsOf(*bounds), (std::vector<int>{10, 2, 110, 7}));
    EXPECT_TRUE(bounds->isComplete());
}

TEST(GeometryValue, LengthIsFixed) {
    Held<Bounds> bounds(new Bounds(1, 2, 3, 4));
    Held<Point> point(new Point(1, 2));
    // The base class pointers only borrow the objects; the two holders above still own them.
    for (GeometryValue* value :
         {static_cast<GeometryValue*>(bounds.object), static_cast<GeometryValue*>(point.object)}) {
        SCOPED_TRACE(value->getClassName().toUTF8());
        // Taken before the refused writes, so that the later comparison shows they left the length
        // alone: 4 for the bounds, 2 for the point.
        const std::uint32_t length = value->getLength();
        EXPECT_EQ(value->put("length", QvCore::Variant(9)), QvCore::kErrReadOnly);
        EXPECT_EQ(value->putLength(1, nullptr), QvCore::kErrReadOnly);
        // The index equal to the length is the first one past the end, so this write would have to
        // append an element.
        EXPECT_EQ(value->putByIndex(length, QvCore::Variant(1), nullptr), QvCore::kErrReadOnly);
        EXPECT_EQ(value->getLength(), length);
        EXPECT_EQ(readMember(*value, "length"), QvCore::Variant(int(length)));
    }
}

// Margins have the four sides but neither a size nor an x. An id outside their table must answer
// kErrNotHandled for reading and writing alike, which differs from the success with an undefined
// value that an unset member gives.
TEST(GeometryValue, UnknownMembersGiveNotHandled) {
    Held<Margins> margins(new Margins());
    QvCore::Variant value;
    EXPECT_EQ(margins->get(std::uint32_t(QvCore::fourCC("wdth")), value), QvCore::kErrNotHandled);
    EXPECT_EQ(margins->put(std::uint32_t(QvCore::fourCC("x   ")), QvCore::Variant(1)),
              QvCore::kErrNotHandled);
}

// The array keeps elements as unsigned 32-bit numbers, so -1 is held as 4294967295, while reading
// the member turns it back into -1. The same -1 marks an unset element, hence hasWidth is false
// although a width was passed.
TEST(GeometryValue, NegativeDimensionReadsBackSigned) {
    Held<Dimension> size(new Dimension(-1, 20));
    EXPECT_EQ(size->getArray()[0], QvCore::Variant(4294967295u));
    EXPECT_EQ(readMember(*size, "width"), QvCore::Variant(-1));
    EXPECT_FALSE(size->hasWidth());
    EXPECT_TRUE(size->hasHeight());
}

// The unset marker -1 takes part in the comparison as an ordinary signed number. An unset maximum
// therefore lowers 200 to -1, an unset minimum raises nothing because 5 is already above -1, and
// an unset width is raised to a minimum of 0. Treating the marker as unsigned would reverse these
// results.
TEST(GeometryValue, ClampingComparesSignedWithTheUnsetMarker) {
    struct Case {
        const char* name;
        int width, height;
        int limitWidth, limitHeight;
        bool toMaximum;
        // Expected to be true as soon as one of the two elements was altered.
        bool changed;
        std::vector<int> result;
    };
    const Case kCases[] = {
        {"above maximum", 200, 50, 100, 100, true, true, {100, 50}},
        {"maximum unset lowers to -1", 200, 50, -1, 100, true, true, {-1, 50}},
        {"within maximum", 20, 50, 100, 100, true, false, {20, 50}},
        {"below minimum", 5, 50, 10, 10, false, true, {10, 50}},
        {"minimum unset raises nothing", 5, 50, -1, -1, false, false, {5, 50}},
        {"unset raised to minimum 0", -1, -1, 0, 30, false, true, {0, 30}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Held<Dimension> size(new Dimension(c.width, c.height));
        Held<Dimension> limit(new Dimension(c.limitWidth, c.limitHeight));
        // clampToMaximum takes a Variant and clampToMinimum a Dimension, so the limit is kept
        // ready in both forms.
        const QvCore::Variant limitValue(limit.object);
        const bool changed =
            c.toMaximum ? size->clampToMaximum(limitValue) : size->clampToMinimum(*limit);
        EXPECT_EQ(changed, c.changed);
        EXPECT_EQ(elementsOf(*size), c.result);
    }
}

TEST(GeometryValue, WritesItselfBackIntoItsOwner) {
    Held<QvCore::LiveObject> owner(new QvCore::LiveObject("Object"));
    std::uint32_t sizeID = 0;
    ASSERT_EQ(owner->createIDForName("size", sizeID), 0);
    Held<Dimension> size(new Dimension(10, 20));
    // From here on a write to the size also puts the size into the owner under this id. The test
    // itself never stores it there, so finding it below proves the write-back.
    size->setAutostore(*owner, sizeID);
    ASSERT_EQ(size->put("width", QvCore::Variant(15)), 0);
    QvCore::Variant stored;
    ASSERT_EQ(owner->get(sizeID, stored), 0);
    // The owner receives the very same object, not a copy, so later changes to the size are seen
    // through the owner too.
    EXPECT_EQ(stored.getLiveObject(), size.object);
    EXPECT_EQ(size->getWidth(), 15);
}

// Equal numbers are not enough: margins with the same four elements differ by class, and two equal
// bounds differ as long as only one of them has the object id 7. With both ids at 7 they match
// again, until left goes from 1 to 0.
TEST(GeometryValue, EqualityNeedsTheSameClassObjectIdAndElements) {
    Held<Bounds> a(new Bounds(1, 2, 3, 4));
    Held<Bounds> b(new Bounds(1, 2, 3, 4));
    Held<Margins> margins(new Margins(1, 2, 3, 4));
    EXPECT_TRUE(*a == *b);
    EXPECT_FALSE(*a == *margins);
    b->setObjectID(7);
    EXPECT_FALSE(*a == *b);
    a->setObjectID(7);
    EXPECT_TRUE(*a == *b);
    ASSERT_EQ(a->put("left", QvCore::Variant(0)), 0);
    EXPECT_FALSE(*a == *b);
}

TEST(GeometryValue, ReadersTakePairsAndQuads) {
    Held<Point> point(new Point(3, 4));
    Held<Margins> margins(new Margins(1, 2, 3, 4));
    int first = 0, second = 0;
    EXPECT_TRUE(getGeometryPair(QvCore::Variant(point.object), first, second));
    EXPECT_EQ(first, 3);
    EXPECT_EQ(second, 4);
    // The pair reader refuses a collection of four rather than taking its first two elements.
    EXPECT_FALSE(getGeometryPair(QvCore::Variant(margins.object), first, second));
    double quad[4] = {};
    EXPECT_TRUE(getGeometryQuad(QvCore::Variant(margins.object), quad));
    EXPECT_EQ(quad[3], 4.0);
    EXPECT_FALSE(getGeometryQuad(QvCore::Variant(7), quad));
}

// The property components are shared by the live values of a class and go away with the last of
// them. The counts are process-wide, so starting from 0 also requires that nothing created earlier
// is still alive.
TEST(GeometryValue, SharedComponentsLiveWithTheLastValue) {
    EXPECT_EQ(BoundsProperties::getInstanceCount(), 0);
    {
        Held<Bounds> a(new Bounds());
        Held<Bounds> b(new Bounds());
        EXPECT_EQ(BoundsProperties::getInstanceCount(), 1);
        EXPECT_EQ(RectangleProperties::getInstanceCount(), 1);
        Held<Margins> margins(new Margins());
        EXPECT_EQ(BoundsProperties::getInstanceCount(), 2) << "margins keep their own instance";
        EXPECT_EQ(readMember(*margins, "bottom"), QvCore::Variant(0));
    }
    EXPECT_EQ(BoundsProperties::getInstanceCount(), 0);
    EXPECT_EQ(RectangleProperties::getInstanceCount(), 0);
    Held<Bounds> again(new Bounds(1, 2, 3, 4));
    // Height is derived as 4 - 2 = 2.
    EXPECT_EQ(readMember(*again, "height"), QvCore::Variant(2)) << "rebuilt after the last went";
}

TEST(GeometryValue, EveryTableRowRoundTripsItsNameAndReadsBackWhatWasWritten) {
    Held<Bounds> bounds(new Bounds(1, 2, 3, 4));
    Held<Dimension> size(new Dimension(1, 2));
    Held<Point> point(new Point(1, 2));
    Held<Margins> margins(new Margins(1, 2, 3, 4));
    // The second number is how many members the class enumerates. Bounds have 8 for their 4
    // elements, because x, y, width and height are offered beside the sides.
    const std::pair<GeometryValue*, int> kValues[] = {
        {bounds.object, 8}, {size.object, 2}, {point.object, 2}, {margins.object, 4}};
    for (const auto& [value, rows] : kValues) {
        SCOPED_TRACE(value->getClassName().toUTF8());
        std::vector<std::uint32_t> ids;
        value->enumerate(ids, 0x20ff0000);
        EXPECT_EQ(int(ids.size()), rows);
        for (std::uint32_t id : ids) {
            QvCore::String name;
            ASSERT_EQ(value->getNameForID(id, name, 0xff0000), 0) << id;
            SCOPED_TRACE(name.toUTF8());
            std::uint32_t back = 0;
            EXPECT_EQ(value->getIDForName(name, back, QvCore::kLookupOnly), 0);
            EXPECT_EQ(back, id);
            // Writing one member can move another, as a width moves the right side, so each is
            // read back before the next is written. The write goes by id and the read by name,
            // which checks that both lead to the same member.
            EXPECT_EQ(value->put(id, QvCore::Variant(7)), 0);
            EXPECT_EQ(readMember(*value, name.toUTF8().c_str()), QvCore::Variant(7));
        }
    }
}

} // namespace
} // namespace Trelis
