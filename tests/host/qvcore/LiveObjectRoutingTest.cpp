// LiveObjectRoutingTest.cpp: members reach the component that declares them, later-attached
// components first, "not mine" passes on, and masks select what enumeration and names see.
#include "LiveTestSupport.h"
#include "qvcore/FourCC.h"

#include <gtest/gtest.h>

using namespace QvCore;
using QvTest::Held;
using QvTest::TableComponent;

namespace {

// Each row gives name, id, flags and specification, and an empty row ends the table. The upper
// half of the flags is matched against masks; the lower half is the type, so 0xff0041 has type
// 0x41. Row order matters, because enumeration is expected to follow it.
const LivePropertyInfo kBaseRows[] = {
    {"text", fourCC("text"), 0xff0042, "string"},
    {"enabled", fourCC("enbl"), 0xff0042, "boolean;;;true"},
    {"children", fourCC("chld"), 0xff0041, "object;;;;true"},
    {nullptr, fourCC("name"), 0x21, nullptr}, // reached only by id
    {"layoutDirection", fourCC("ldir"), 0xff0062, "string"},
    {"add", fourCC("add "), 0xff0045, "object,type:string,bounds:object,optional:any"},
    {},
};
// Declares 'text' once more, so both components can answer it, while 'valu' exists only here. The
// row for "title" must follow the one for "text", since the first name of an id is the one
// reported.
const LivePropertyInfo kKindRows[] = {
    {"text", fourCC("text"), 0xff0042, "string"},
    {"title", fourCC("text"), 0xff00c2, nullptr}, // a second name for 'text'
    {"value", fourCC("valu"), 0xff0042, "number;0;1;1"},
    {},
};

class Routing : public ::testing::Test {
protected:
    Routing()
        : object(new LiveObject("Thing")), base(new TableComponent(kBaseRows, "base", &log)),
          kind(new TableComponent(kKindRows, "kind", &log)) {
        // The order of attachment decides the routing: kind comes second and is therefore asked
        // before base.
        object->addComponent(base.get());
        object->addComponent(kind.get());
    }
    // Declared first so that it is destroyed last; the components hold its address and write to
    // it.
    std::vector<std::string> log;
    Held<LiveObject> object;
    Held<TableComponent> base;
    Held<TableComponent> kind;
};

TEST_F(Routing, LaterAttachedComponentAnswersFirst) {
    EXPECT_EQ(object->put(fourCC("text"), Variant("hello")), 0);
    EXPECT_EQ(object->put(fourCC("enbl"), Variant(false)), 0);
    // Both components declare 'text', and the later one takes it. Only base declares 'enbl', so
    // kind is not asked for it at all.
    EXPECT_EQ(log, (std::vector<std::string>{"kind.put", "base.put"}));
    Variant value;
    EXPECT_EQ(object->get(String("title"), value), 0);
    EXPECT_EQ(value, Variant("hello"));
}

TEST_F(Routing, NotMinePassesToTheNextDeclaringComponentWithoutLeavingAnError) {
    // Makes kind answer "not mine" for 'text'. Its put is still logged, which shows that it was
    // asked before base took over.
    kind->passOn = {fourCC("text")};
    Error error;
    EXPECT_EQ(object->put(fourCC("text"), Variant("x"), &error), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"kind.put", "base.put"}));
    // The answer from kind only passed the write on. Once base accepts it, no trace of that may
    // remain in the error.
    EXPECT_TRUE(error.isEmpty());
    base->passOn = {fourCC("text")};
    EXPECT_EQ(object->put(fourCC("text"), Variant("y"), &error), kErrNotHandled);
    // With both components declining, the caller gets one entry for the whole write, not one from
    // each component, and it names the member.
    ASSERT_EQ(error.size(), 1u);
    EXPECT_EQ(error[0].memberID, std::uint32_t(fourCC("text")));
}

TEST_F(Routing, UnknownIdsFailWithTheRuntimeCodes) {
    Variant value;
    Array args;
    Error error;
    EXPECT_EQ(object->get(fourCC("zzzz"), value, &error), kErrNotHandled);
    EXPECT_EQ(object->put(fourCC("zzzz"), Variant(1), &error), kErrNotHandled);
    EXPECT_EQ(object->call(fourCC("zzzz"), args, value, &error), kErrNotAFunction);
    EXPECT_EQ(object->call(String("nothing"), args, value, &error), kErrNotAFunction);
    // Each of the four failing calls adds one entry to the shared error. The empty log then shows
    // that no component was asked about an id it does not declare.
    EXPECT_EQ(error.size(), 4u);
    EXPECT_TRUE(log.empty());
}

TEST_F(Routing, GetComponentWalksInAnsweringOrder) {
    EXPECT_EQ(object->getComponent(fourCC("text")), kind.get());
    // The second argument is the component to continue after: kind is followed by base, and base
    // by nothing.
    EXPECT_EQ(object->getComponent(fourCC("text"), kind.get()), base.get());
    EXPECT_EQ(object->getComponent(fourCC("text"), base.get()), nullptr);
    EXPECT_EQ(object->getComponent(fourCC("enbl")), base.get());
    EXPECT_EQ(object->getComponent(fourCC("zzzz")), nullptr);
}

TEST_F(Routing, RemovingAComponentReroutesAndRemovingTwiceIsHarmless) {
    Variant value;
    ASSERT_EQ(object->get(fourCC("valu"), value), 0);
    EXPECT_EQ(object->removeComponent(kind.get()), 0);
    EXPECT_EQ(object->removeComponent(kind.get()), kErrNotHandled);
    EXPECT_EQ(object->get(fourCC("valu"), value), kErrNotHandled);
    object->put(fourCC("text"), Variant("b"));
    EXPECT_EQ(log.back(), "base.put");
    // Removal gave back the object's reference, so only the one held by the fixture is left.
    EXPECT_EQ(kind->getRefCount(), 1);
}

TEST_F(Routing, RowsWithoutSelectionBitsAreReachedByIdOnly) {
    EXPECT_EQ(object->put(fourCC("name"), Variant("ok")), 0);
    Variant value;
    EXPECT_EQ(object->get(fourCC("name"), value), 0);
    EXPECT_EQ(value, Variant("ok"));
    String name;
    // The flags of this row, 0x21, have no bit in 0xff0000, and the row has no name to give
    // either. Reading and writing by id do not depend on that.
    EXPECT_EQ(object->getNameForID(fourCC("name"), name, 0xff0000), kErrNotHandled);
    EXPECT_EQ(object->getNameForID(fourCC("text"), name, 0xff0000), 0);
    EXPECT_EQ(name, String("text")); // the first name of an id, not its alias
    EXPECT_EQ(object->getNameForID(fourCC("add "), name, 0x10000), 0);
    EXPECT_EQ(name, String("add"));
}

TEST_F(Routing, EnumerationFollowsMasksAndNamesEachIdOnce) {
    object->put(String("extra"), Variant(1));
    std::uint32_t extra = 0;
    ASSERT_EQ(object->getIDForName("extra", extra, kLookupOnly), 0);
    // The cases show how the top bits choose the source: 0x20000000 takes declared rows,
    // 0x40000000 dynamic members and 0x60000000 both. With 0x64010000 the method 'add ' drops out.
    // Rows of base come before those of kind, although kind answers first, and 'text' appears once
    // despite its three rows.
    struct Case {
        std::uint32_t mask;
        std::vector<std::uint32_t> ids;
    };
    // clang-format off
    const Case kCases[] = {
        {0x20ff0000, {fourCC("text"), fourCC("enbl"), fourCC("chld"), fourCC("ldir"), fourCC("add "), fourCC("valu")}},
        {0x60ff0000, {fourCC("text"), fourCC("enbl"), fourCC("chld"), fourCC("ldir"), fourCC("add "), fourCC("valu"), extra}},
        {0x64010000, {fourCC("text"), fourCC("enbl"), fourCC("chld"), fourCC("ldir"), fourCC("valu"), extra}},
        {0x40ff0000, {extra}},
    };
    // clang-format on
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.mask);
        std::vector<std::uint32_t> ids;
        EXPECT_EQ(object->enumerate(ids, c.mask), 0);
        EXPECT_EQ(ids, c.ids);
    }
}

TEST_F(Routing, PropertyCopiesTakeNamedValuesAndLeaveMethodsOut) {
    object->put(fourCC("text"), Variant("t"));
    object->put(String("extra"), Variant(1));
    THashTable<Variant> properties;
    EXPECT_EQ(object->getObjectProperties(properties, 0x64010000), 0);
    // The keys are the first names of the ids, so "title" is absent, and so is the method "add".
    // Members nobody has written, such as "children", are still listed.
    EXPECT_EQ(properties.getKeys(), (std::vector<String>{"text", "enabled", "children",
                                                         "layoutDirection", "value", "extra"}));
    Variant text;
    ASSERT_TRUE(properties.find("text", text));
    EXPECT_EQ(text, Variant("t"));
}

TEST_F(Routing, TypesAreTheLowHalfOfTheDeclaringRow) {
    // The row has flags 0xff0041, and only the lower 16 bits, 0x41, come back as the type.
    EXPECT_EQ(object->getType(fourCC("chld")), InfoType(0x41));
    EXPECT_EQ(object->getType(fourCC("add ")), InfoType(0x45));
    EXPECT_EQ(object->getType(fourCC("name")), InfoType(0x21));
    EXPECT_EQ(object->getType(fourCC("zzzz")), kInfoNone);
}

TEST_F(Routing, NamesRegisteredAtRunTimeAreRoutedAtOnce) {
    std::uint32_t id = 0;
    ASSERT_EQ(object->getIDForName("late", id, kLookupOnly), kErrNotHandled); // cached as absent
    // The row is added to the component's table and nothing is called on the object. The object
    // must notice the change by itself, or the remembered absence would keep hiding the name.
    kind->manager().registerProperty("late", fourCC("late"), 0xff0042, "string");
    ASSERT_EQ(object->getIDForName("late", id, kLookupOnly), 0);
    EXPECT_EQ(id, std::uint32_t(fourCC("late")));
    EXPECT_EQ(object->put(fourCC("late"), Variant(3)), 0);
    EXPECT_EQ(log.back(), "kind.put");
}

// Detaches itself while it answers, as a role component dropped by a type change does.
class LeavingComponent : public TableComponent {
public:
    using TableComponent::TableComponent;
    // Removal can drop the last reference to this component while the next line still uses its
    // members, so the caller must hold one during the call. The result is turned round: a
    // successful read reports kErrNotHandled, which makes the routing look for a next component
    // after this one has left.
    int get(LiveObject& object, std::uint32_t id, Variant& value, Error* error) override {
        object.removeComponent(this);
        return TableComponent::get(object, id, value, error) == 0 ? kErrNotHandled : 0;
    }
};

TEST_F(Routing, AComponentMayDetachItselfWhileAnswering) {
    auto* leaving = new LeavingComponent(kKindRows, "leaving", &log);
    // Attached last, so it is the first to be asked for 'text'.
    object->addComponent(leaving);
    leaving->release(); // the object held the only other reference; it goes during the get
    Variant value;
    // Kind and base declare 'text' too, but the walk has lost its place with the component that
    // left, so this one read fails. The next read starts afresh and reaches kind.
    EXPECT_EQ(object->get(fourCC("text"), value), kErrNotHandled); // no component after it any more
    EXPECT_EQ(object->getComponentCount(), 2);
    EXPECT_EQ(object->get(fourCC("text"), value), 0);
    EXPECT_EQ(log.back(), "kind.get");
}

TEST_F(Routing, ANewOwnTableIsSeenAtOnce) {
    std::uint32_t id = 0;
    // Asking before the table is set makes sure that an earlier failed look-up does not hide the
    // new name.
    EXPECT_EQ(object->getIDForName("own", id, kLookupOnly), kErrNotHandled);
    const LivePropertyInfo rows[] = {{"own", fourCC("own "), 0xff0042, nullptr}, {}};
    LivePropertyManager manager(rows);
    object->setPropertyManager(&manager);
    EXPECT_EQ(object->getIDForName("own", id, kLookupOnly), 0);
    EXPECT_EQ(object->put(fourCC("own "), Variant(1)), 0);
    // The manager and its rows are local, while the object belongs to the fixture and outlives
    // them, so it has to be detached before they go. The name must vanish just as promptly.
    object->setPropertyManager(nullptr);
    EXPECT_EQ(object->getIDForName("own", id, kLookupOnly), kErrNotHandled);
}

// An object's own table: ids that no component or override answers are stored by the runtime.
const LivePropertyInfo kOwnRows[] = {
    {"logFile", fourCC("logf"), 0xff0002, "string"},
    {"count", fourCC("cnt "), 0xff0002, "number;;;100"},
    {"version", fourCC("vers"), 0xff0001, "string;;;1.0"},
    {},
};

TEST(OwnTable, StoresDeclaredValuesGivesSpecDefaultsAndRefusesReadOnlyWrites) {
    LivePropertyManager manager(kOwnRows);
    Held<LiveObject> object(new LiveObject("Global"));
    object->setPropertyManager(&manager);
    Variant value;
    // Nothing has been written yet: 100 comes from the fourth field of "number;;;100". The row for
    // 'logf' gives no default, so its read succeeds with an undefined value.
    EXPECT_EQ(object->get(String("count"), value), 0);
    EXPECT_EQ(value, Variant(100));
    EXPECT_EQ(object->get(fourCC("logf"), value), 0);
    EXPECT_TRUE(value.isUndefined());
    EXPECT_EQ(object->put(String("logFile"), Variant("a.log")), 0);
    EXPECT_EQ(object->get(fourCC("logf"), value), 0);
    EXPECT_EQ(value, Variant("a.log"));
    Error error;
    // Type 0x01 in this row refuses the write, where the rows with 0x02 accept theirs. The read
    // afterwards still gives the default from the specification.
    EXPECT_EQ(object->put(fourCC("vers"), Variant("2"), &error), kErrReadOnly);
    EXPECT_EQ(object->get(fourCC("vers"), value), 0);
    EXPECT_EQ(value, Variant("1.0"));
    // 'logf' can be written but not deleted. A declared member belongs to the table, unlike one
    // created by a put.
    EXPECT_EQ(object->deleteID(fourCC("logf")), kErrReadOnly);
    object->setPropertyManager(nullptr);
}

} // namespace
