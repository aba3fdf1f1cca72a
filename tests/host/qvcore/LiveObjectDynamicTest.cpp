// LiveObjectDynamicTest.cpp: members created at run time: by put, by id creation, hidden ones,
// deletion, enumeration order, property copies and callbacks.
#include "LiveTestSupport.h"

#include "qvcore/ScriptObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace QvCore;
using QvTest::Held;

namespace {

// The look-up passes kLookupOnly so that it cannot create the member itself; it succeeds only
// because the put by name already did.
TEST(DynamicMembers, PutByNameCreatesAMemberThatReadsBackByNameAndId) {
    Held<LiveObject> object(new LiveObject());
    EXPECT_EQ(object->put(String("answer"), Variant(42)), 0);
    std::uint32_t id = 0;
    ASSERT_EQ(object->getIDForName("answer", id, kLookupOnly), 0);
    // A character of ASCII stays below 0x80, so four of them pack to at most 0x7f7f7f7f. With the
    // top bit set, a run-time id cannot collide with a declared one such as 'text'.
    EXPECT_GE(id, 0x80000000u); // never a FourCC of ASCII characters
    Variant value;
    EXPECT_EQ(object->get(id, value), 0);
    EXPECT_EQ(value, Variant(42));
    EXPECT_EQ(object->put(id, Variant("again")), 0);
    EXPECT_EQ(object->get(String("answer"), value), 0);
    EXPECT_EQ(value, Variant("again"));
    EXPECT_EQ(object->getType(id), kInfoReadWrite);
}

// Refuses every write, as a constants object does.
class Constants : public LiveObject {
public:
    using LiveObject::put;
    // Overrides only the form that takes an id. The using-declaration above keeps the overloads by
    // name visible, which this declaration would otherwise hide. A put by name has to find or
    // create an id first and then ends here.
    int put(std::uint32_t id, const Variant&, Error* error) override {
        return setError(kErrReadOnly, id, error);
    }
};

TEST(DynamicMembers, ANewMemberIsWrittenThroughTheClassPutAndDroppedWhenRefused) {
    Held<Constants> constants(new Constants());
    EXPECT_EQ(constants->put(String("TOP"), Variant(1)), kErrReadOnly);
    // The refused put needed an id for "TOP" before this class could refuse it. The name must be
    // unknown again afterwards, or each refused write would leave an empty member behind.
    std::uint32_t id = 0;
    EXPECT_EQ(constants->getIDForName("TOP", id, kLookupOnly), kErrNotHandled);
}

// Without components or a table, as a plain object: one name is a second name for a dynamic
// member, and reads of that member come out doubled.
class Doubling : public LiveObject {
public:
    using LiveObject::get;
    // Only the name is rewritten, so "alias" yields the id of "size" and no second member comes
    // into being.
    int getIDForName(const String& name, std::uint32_t& id, std::uint32_t flags) override {
        return LiveObject::getIDForName(name == "alias" ? String("size") : name, id, flags);
    }
    // Doubles the value on its way out and leaves the stored one alone, so repeated reads do not
    // compound. Failed reads and values that are not numbers pass through unchanged.
    int get(std::uint32_t id, Variant& value, Error* error) override {
        int code = LiveObject::get(id, value, error);
        if (code == 0 && value.isNumber()) value = Variant(value.getDouble() * 2);
        return code;
    }
};

// Both overrides have to take part in a read by name: one maps the name to an id, the other
// changes the value. A short cut straight into the member store would give 21 for "size" and find
// nothing for "alias".
TEST(DynamicMembers, ReadsByNameOnADerivedPlainObjectGoThroughItsOverrides) {
    Held<Doubling> object(new Doubling());
    ASSERT_EQ(object->put(String("size"), Variant(21)), 0);
    struct Case {
        const char* name;
        int code;
        Variant value;
    };
    // The override builds its result from a double, 21 * 2, and that must still equal the integer
    // 42. "alias" expects the same value because it ends at the same id.
    const Case kCases[] = {{"size", 0, Variant(42)},
                           {"alias", 0, Variant(42)},
                           {"missing", kErrNotHandled, Variant()}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        // Starting from a string shows that a failed read resets its output: for "missing" the
        // text must be gone, not left over from before.
        Variant value("stale");
        EXPECT_EQ(object->get(String(c.name), value), c.code);
        EXPECT_EQ(value, c.value);
    }
}

TEST(DynamicMembers, LookupOnlyAnswersTwoAndOtherModesCreate) {
    Held<LiveObject> object(new LiveObject());
    std::uint32_t id = 0;
    EXPECT_EQ(object->getIDForName("missing", id, kLookupOnly), kErrNotHandled);
    Variant value;
    Error error;
    // Reading by name must not create the member either. The failure leaves exactly one entry in
    // the error, although a name look-up and a read are both involved.
    EXPECT_EQ(object->get(String("missing"), value, &error), kErrNotHandled);
    EXPECT_EQ(error.size(), 1u);
    std::uint32_t created = 0;
    EXPECT_EQ(object->createIDForName("missing", created), 0);
    EXPECT_EQ(object->getIDForName("missing", id, kLookupOnly), 0);
    EXPECT_EQ(id, created);
    // A member that was created but has no value yet is readable: the code is 0 and the value
    // undefined. An unknown name differs from it by its code, kErrNotHandled.
    EXPECT_EQ(object->get(id, value), 0);
    EXPECT_TRUE(value.isUndefined());
    std::uint32_t other = 0;
    // Flags of 0 lack kLookupOnly, so this look-up creates "made" and succeeds at once.
    EXPECT_EQ(object->getIDForName("made", other, 0), 0);
    EXPECT_NE(other, created);
}

TEST(DynamicMembers, IdsAreUniqueAcrossObjects) {
    Held<LiveObject> a(new LiveObject());
    Held<LiveObject> b(new LiveObject());
    std::uint32_t idA = 0, idB = 0;
    a->createIDForName("same", idA);
    b->createIDForName("same", idB);
    EXPECT_NE(idA, idB);
    Variant value;
    // An id made for one object means nothing to another, even where both have a member of that
    // name. Ids counted separately in each object would read the wrong member here.
    EXPECT_EQ(b->get(idA, value), kErrNotHandled);
}

// None of the flags given to these puts has a bit in 0xff0000, yet only the member put with 0x30
// is hidden. The one put with 0x10 is enumerated and named like the one put without flags.
TEST(DynamicMembers, HiddenPutsAreFoundButNeitherEnumeratedNorNamedByMask) {
    Held<LiveObject> object(new LiveObject());
    object->put(String("first"), Variant(1));
    object->put(String(".marginOverlap"), Variant(2), nullptr, 0x30);
    object->put(String("second"), Variant(3), nullptr, 0x10);
    std::vector<std::uint32_t> ids;
    object->enumerate(ids, 0x60ff0000);
    ASSERT_EQ(ids.size(), 2u);
    String name;
    EXPECT_EQ(object->getNameForID(ids[0], name, 0xff0000), 0);
    EXPECT_EQ(name, String("first"));
    EXPECT_EQ(object->getNameForID(ids[1], name, 0xff0000), 0);
    EXPECT_EQ(name, String("second"));
    // Hiding works in one direction only. The name still leads to the id and the value can be
    // read, but asking for the name of that id under 0xff0000 fails.
    std::uint32_t hidden = 0;
    ASSERT_EQ(object->getIDForName(".marginOverlap", hidden, kLookupOnly), 0);
    EXPECT_EQ(object->getNameForID(hidden, name, 0xff0000), kErrNotHandled);
    Variant value;
    EXPECT_EQ(object->get(String(".marginOverlap"), value), 0);
    EXPECT_EQ(value, Variant(2));
    // The sum is 0xff0032 only if getType gives exactly 0x32, which is the 0x30 from the put
    // joined with 0x02. Selection bits showing up in the type would make the sum differ.
    EXPECT_EQ(object->getType(hidden) + 0xff0000u, 0xff0032u);
}

TEST(DynamicMembers, DeleteRemovesOnlyThatMemberAndKeepsTheOrder) {
    Held<LiveObject> object(new LiveObject());
    for (const char* name : {"a", "b", "c", "d"})
        object->put(String(name), Variant(name));
    std::uint32_t id = 0;
    ASSERT_EQ(object->getIDForName("b", id, kLookupOnly), 0);
    EXPECT_EQ(object->deleteID(id), 0);
    // The second deletion must fail: an id is dead once its member is gone and does not pass to a
    // neighbour.
    EXPECT_EQ(object->deleteID(id), kErrNotHandled);
    THashTable<Variant> properties;
    object->getObjectProperties(properties, 0x64010000);
    // Closing the gap must keep creation order. Moving the last member into the place of "b" would
    // give a, d, c instead.
    EXPECT_EQ(properties.getKeys(), (std::vector<String>{"a", "c", "d"}));
    Variant value;
    // "d" stood behind the removed member, so this read goes wrong if the store keeps an outdated
    // position for it.
    EXPECT_EQ(object->get(String("d"), value), 0);
    EXPECT_EQ(value, Variant("d"));
}

// No time is measured here. With 20000 members, work that grows with the square of the count shows
// up as a run that takes noticeably long.
TEST(DynamicMembers, ManyMembersStayFast) {
    Held<LiveObject> object(new LiveObject());
    const int kCount = 20000;
    for (int i = 0; i < kCount; ++i)
        object->put(String().print("k%d", i), Variant(i));
    Variant value;
    EXPECT_EQ(object->get(String("k12345"), value), 0);
    EXPECT_EQ(value, Variant(12345));
    std::vector<std::uint32_t> ids;
    object->enumerate(ids, 0x40ff0000);
    EXPECT_EQ(static_cast<int>(ids.size()), kCount);
    // Deletes from the front, oldest first, which is the costliest order for a store that moves
    // the later entries down each time. The loop stops one short, so k19999 is left and must still
    // be found by name.
    for (int i = 0; i + 1 < kCount; ++i)
        ASSERT_EQ(object->deleteID(ids[i]), 0);
    EXPECT_EQ(object->get(String().print("k%d", kCount - 1), value), 0);
    EXPECT_EQ(value, Variant(kCount - 1));
}

TEST(Callbacks, InvokeRunsTheFunctionWithThisObjectAndAnswers24WithoutOne) {
    Held<LiveObject> object(new LiveObject("Button"));
    LiveObject* seenThis = nullptr;
    Held<NativeFunction> onClick(
        new NativeFunction([&](const Variant& self, const Array& args, Variant& result, Error*) {
            // Reports how it was called: the receiver goes out through the captured pointer, and
            // the number of arguments becomes the result, so two arguments give 2.
            seenThis = self.getLiveObject();
            result = Variant(args.length());
            return 0;
        }));
    Array args{Variant(1), Variant(2)};
    Variant result;
    EXPECT_FALSE(object->canInvoke("onClick"));
    EXPECT_EQ(object->invoke("onClick", args, result, nullptr), kErrNotAFunction);
    object->put(String("onClick"), Variant(onClick.get()));
    object->put(String("notAFunction"), Variant("text"));
    EXPECT_TRUE(object->canInvoke("onClick"));
    // Having a member of that name is not enough; its value must be a function. Text gives false
    // here and kErrNotAFunction from the call below.
    EXPECT_FALSE(object->canInvoke("notAFunction"));
    EXPECT_EQ(object->invoke("onClick", args, result, nullptr), 0);
    EXPECT_EQ(seenThis, object.get());
    EXPECT_EQ(result, Variant(2));
    EXPECT_EQ(object->call(String("onClick"), args, result), 0); // a call runs it too
    Error error;
    EXPECT_EQ(object->call(String("notAFunction"), args, result, &error), kErrNotAFunction);
}

TEST(Callbacks, AHandlerMayReplaceItselfWhileItRuns) {
    Held<LiveObject> object(new LiveObject());
    auto* handler = new NativeFunction([&](const Variant& self, const Array&, Variant&, Error*) {
        // Overwrites the member that holds the function now running. Unless invoke keeps a
        // reference of its own for the length of the call, the lambda is destroyed in the middle
        // of its body.
        self.getLiveObject()->put(String("onChange"), Variant::null());
        return 0;
    });
    object->put(String("onChange"), Variant(handler));
    handler->release(); // the member holds the only reference now
    Variant result;
    EXPECT_EQ(object->invoke("onChange", Array(), result, nullptr), 0);
    EXPECT_FALSE(object->canInvoke("onChange"));
}

} // namespace

namespace {

// Random puts, deletes and reads by name against a plain map: the member store's look-ups and
// its creation order must agree with the model after every step. Few names keep the store small
// enough to be scanned; more make it cross into and out of its indexes.
void checkAgainstModel(int names) {
    Held<LiveObject> object(new LiveObject());
    std::vector<std::pair<String, int>> model; // creation order
    // The constant seed repeats the same sequence in each run, so a failing step can be reached
    // again.
    std::mt19937 random(11);
    for (int step = 0; step < 3000; ++step) {
        String name = String().print("n%d", static_cast<int>(random() % names));
        auto found = std::find_if(model.begin(), model.end(),
                                  [&](const auto& entry) { return entry.first == name; });
        std::uint32_t id = 0;
        // This look-up runs before the step changes anything, so it checks the state that the
        // previous step left behind.
        bool present = object->getIDForName(name, id, kLookupOnly) == 0;
        ASSERT_EQ(present, found != model.end());
        // About one step in four deletes and the others put. A deletion drawn for an absent name
        // changes nothing.
        if (random() % 4 == 0) {
            if (!present) continue;
            ASSERT_EQ(object->deleteID(id), 0);
            // The iterator is still good because the model has not changed since the search.
            // Erasing keeps the later entries in order, as the store must.
            model.erase(found);
        } else {
            // A put on a present name changes its value but not its place, while a name put again
            // after deletion goes to the end. The step number makes each written value different.
            ASSERT_EQ(object->put(name, Variant(step)), 0);
            if (found == model.end())
                model.emplace_back(name, step);
            else
                found->second = step;
        }
    }
    std::vector<std::uint32_t> ids;
    object->enumerate(ids, 0x40ff0000);
    ASSERT_EQ(ids.size(), model.size());
    // Values and order are compared only here, after the last step; the loop above checks presence
    // and return codes.
    for (std::size_t i = 0; i < ids.size(); ++i) {
        String name;
        Variant value;
        ASSERT_EQ(object->getNameForID(ids[i], name, 0xff0000), 0);
        EXPECT_EQ(name, model[i].first);
        ASSERT_EQ(object->get(ids[i], value), 0);
        EXPECT_EQ(value, Variant(model[i].second));
    }
}

TEST(DynamicMembers, AgreeWithAModelOverRandomPutsAndDeletes) {
    // The number of names limits how many members are alive at once.
    for (int names : {6, 12, 40}) {
        SCOPED_TRACE(names);
        checkAgainstModel(names);
    }
}

} // namespace
