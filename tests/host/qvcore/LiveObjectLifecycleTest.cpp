// LiveObjectLifecycleTest.cpp: references, 'loIw' and 'DELE', auto-store write-back, object ids,
// equality, clone and construction through factories.
#include "LiveTestSupport.h"
#include "qvcore/FourCC.h"

#include <gtest/gtest.h>

using namespace QvCore;
using QvTest::CountedObject;
using QvTest::Held;

namespace {

// Records the ids it hears from one broadcaster and whether the sender was still whole.
class Recorder : public Listener {
public:
    // Takes the class name while the message is being delivered, since the sender may be gone by
    // the time the test looks. The call is virtual, so it gives the derived name only while the
    // derived part still exists.
    bool notify(DataMessage& message) override {
        ids.push_back(message.getID());
        auto* object = dynamic_cast<LiveObject*>(message.getSender());
        classNames.push_back(object ? object->getClassName() : String("?"));
        return false;
    }
    // Grows in step with classNames: each message adds one entry to both.
    std::vector<std::uint32_t> ids;
    std::vector<String> classNames;
};

class Named : public LiveObject {
public:
    // Gives the base a different name from the one the override answers, so a 'DELE' sent after
    // the derived part was destroyed would be recorded as "Base".
    Named() : LiveObject("Base") {}
    String getClassName() const override { return "Derived"; }
};

TEST(Lifecycle, ValuesCountTheirReferences) {
    auto* object = new CountedObject();
    {
        Variant a(object);
        Variant b = a;
        // The three are the creator's reference, a and b. Moving b afterwards hands its reference
        // over, so the count stays at 3 instead of rising to 4.
        EXPECT_EQ(object->getRefCount(), 3);
        Variant moved(std::move(b));
        EXPECT_EQ(object->getRefCount(), 3);
    }
    EXPECT_EQ(object->getRefCount(), 1);
    Variant only;
    // Adopting adds no reference, so clearing the value is enough to destroy the object. A release
    // by the test as well would be one too many.
    only.adoptLiveObject(object); // the value now holds the creator's reference
    EXPECT_EQ(CountedObject::sLive, 1);
    only.clear();
    EXPECT_EQ(CountedObject::sLive, 0);
}

TEST(Lifecycle, InvalidateBroadcastsOnceAndDestructionSendsDeleteWhileWhole) {
    Recorder recorder;
    auto* object = new Named();
    object->addListener(&recorder);
    object->invalidate();
    // The object is already invalid, so this call must send nothing. Revalidating is silent too,
    // which leaves one 'loIw' and the final 'DELE' in the record.
    object->invalidate();
    EXPECT_FALSE(object->isValid());
    object->revalidate();
    EXPECT_TRUE(object->isValid());
    object->release();
    EXPECT_EQ(recorder.ids, (std::vector<std::uint32_t>{fourCC("loIw"), fourCC("DELE")}));
    EXPECT_EQ(recorder.classNames.back(), String("Derived")); // the derived part still existed
}

TEST(Lifecycle, AListenerMayDropAndTakeReferencesDuringDelete) {
    struct Grabber : Listener {
        bool notify(DataMessage& message) override {
            auto* object = dynamic_cast<LiveObject*>(message.getSender());
            // Dropping this reference must not start the destruction a second time although the
            // creator's reference is already released. A live count of exactly 0 at the end shows
            // that the object went once.
            Variant held(object); // reference taken and dropped during 'DELE'
            return false;
        }
    } grabber;
    auto* object = new CountedObject();
    object->addListener(&grabber);
    object->release();
    EXPECT_EQ(CountedObject::sLive, 0);
}

TEST(Lifecycle, ListenersForgetAnObjectDestroyedWithoutRelease) {
    Recorder recorder;
    {
        // Leaving the scope runs the destructor without any release, so destruction itself has to
        // send 'DELE' and detach the listeners. The recorder outlives the object and would
        // otherwise keep a pointer to it.
        LiveObject onStack("Local");
        onStack.addListener(&recorder);
        EXPECT_TRUE(recorder.isListeningTo(onStack));
    }
    EXPECT_EQ(recorder.ids, (std::vector<std::uint32_t>{fourCC("DELE")}));
}

// A value object that writes itself back into its owner, as geometry values do.
class Size : public LiveObject {
public:
    Size() : LiveObject("Dimension") {}
    using LiveObject::put;
    // The width is set before the write-back because the owner reads it from this object during
    // that call. The owner's code becomes the result of the put, but a refusal does not bring the
    // old width back.
    int put(std::uint32_t id, const Variant& value, Error* error) override {
        if (id != fourCC("wdth")) return LiveObject::put(id, value, error);
        width = value.getInteger();
        return invokeAutostore(error);
    }
    int width = 0;
};

class Owner : public LiveObject {
public:
    using LiveObject::put;
    // Records the id before deciding, so refused writes are listed too. The value must hold a
    // Size, whose width is read at once.
    int put(std::uint32_t id, const Variant& value, Error* error) override {
        stored.push_back(id);
        lastWidth = dynamic_cast<Size*>(value.getLiveObject())->width;
        // 'bad ' is the one id refused, which gives the tests a failure that starts in the owner.
        return id == fourCC("bad ") ? setError(kErrBadArgument, id, error) : 0;
    }
    std::vector<std::uint32_t> stored;
    // No test writes -1, so an owner that was not written to can be told apart.
    int lastWidth = -1;
};

TEST(Autostore, AChangedFieldPutsTheWholeValueBackIntoItsOwner) {
    Held<Owner> owner(new Owner());
    Held<Size> size(new Size());
    EXPECT_EQ(size->invokeAutostore(nullptr), 0); // not bound: nothing to do
    size->setAutostore(*owner, fourCC("size"));
    EXPECT_EQ(size->put(fourCC("wdth"), Variant(30), nullptr), 0);
    // The owner is written under the id of the binding, 'size', and not under 'wdth', the field
    // that changed.
    EXPECT_EQ(owner->stored, (std::vector<std::uint32_t>{fourCC("size")}));
    EXPECT_EQ(owner->lastWidth, 30);
    // Binding again replaces the earlier target id; the next write goes to 'bad ' only.
    size->setAutostore(*owner, fourCC("bad "));
    Error error;
    // The refusal travels back through invokeAutostore and Size::put, in the returned code and in
    // the error object passed down.
    EXPECT_EQ(size->put(fourCC("wdth"), Variant(31), &error), kErrBadArgument);
    EXPECT_EQ(error.getCode(), kErrBadArgument);
}

TEST(Autostore, TheBindingEndsWithItsOwner) {
    Held<Size> size(new Size());
    {
        auto* owner = new Owner();
        size->setAutostore(*owner, fourCC("size"));
        owner->release();
    }
    // The owner has been released by now. The write must find no binding and answer 0, as for a
    // value that was not bound, instead of calling into a destroyed object.
    EXPECT_EQ(size->put(fourCC("wdth"), Variant(5), nullptr), 0);
}

TEST(Equality, LiveObjectsCompareThroughTheirOwnOperator) {
    class Generation : public LiveObject {
    public:
        // Compares object ids alone, so two separate objects can be equal. That lets the test tell
        // this operator from a comparison of pointers.
        bool operator==(const LiveObject& other) const override {
            return getObjectID() == other.getObjectID();
        }
    };
    Held<Generation> a(new Generation());
    Held<Generation> b(new Generation());
    Held<LiveObject> plain(new LiveObject());
    EXPECT_EQ(Variant(a.get()), Variant(b.get()));
    // Fresh objects share the same object id, which made them equal above. Taking the other id
    // plus one is sure to differ.
    b->setObjectID(a->getObjectID() + 1);
    EXPECT_NE(Variant(a.get()), Variant(b.get()));
    EXPECT_EQ(Variant(plain.get()), Variant(plain.get()));
    EXPECT_NE(Variant(plain.get()), Variant(a.get()));
}

TEST(Clone, CopiesClassComponentsAndDynamicMembers) {
    Held<LiveObject> object(new LiveObject("Thing"));
    object->put(String("x"), Variant(1));
    LiveObject* copy = nullptr;
    ASSERT_EQ(object->clone(copy), 0);
    Held<LiveObject> held(copy);
    EXPECT_EQ(copy->getClassName(), String("Thing"));
    Variant value;
    EXPECT_EQ(copy->get(String("x"), value), 0);
    EXPECT_EQ(value, Variant(1));
    // Writing to the copy and reading the original again shows that the two do not share their
    // member store.
    copy->put(String("x"), Variant(2));
    object->get(String("x"), value);
    EXPECT_EQ(value, Variant(1));
}

// A prototype as the toolkit registers them: clone makes a fresh object, initialize takes the
// constructor arguments.
class Widget : public CountedObject {
public:
    Widget() : CountedObject("Widget") {}
    // Hands out a fresh Widget and copies no members; the title arrives later through initialize.
    // A refusal returns before out is touched.
    int clone(LiveObject*& out) override {
        if (refuseClone) return kErrCannotCopy;
        out = new Widget();
        return 0;
    }
    // Accepts text as the first argument and keeps it as a dynamic member. Anything else is pushed
    // as the offending value, and the same code is returned.
    int initialize(const Array& args, Error* error) override {
        if (args[0].isString()) {
            put(String("title"), args[0]);
            return 0;
        }
        if (error) error->push(kErrBadArgument, args[0]);
        return kErrBadArgument;
    }
    bool refuseClone = false;
};

TEST(Factories, ConstructionClonesThePrototypeAndInitializesTheClone) {
    auto* prototype = new Widget();
    ASSERT_EQ(LiveObject::addFactory(prototype, LiveObject::kFactoryFlags), 0);
    // One reference belongs to the test and one to the registry, so the prototype survives its
    // removal from the registry until the release at the end.
    EXPECT_EQ(prototype->getRefCount(), 2);
    EXPECT_EQ(LiveObject::getFactory("Widget"), prototype);
    LiveObject* made = nullptr;
    ASSERT_EQ(LiveObject::create("Widget", Array{Variant("Find")}, made, nullptr), 0);
    Variant title;
    made->get(String("title"), title);
    EXPECT_EQ(title, Variant("Find"));
    // The single reference is the caller's. Construction keeps none, so the release below destroys
    // the object.
    EXPECT_EQ(made->getRefCount(), 1);
    made->release();

    Error error;
    // The clone exists by the time initialize rejects the number. It must be destroyed and the
    // output set to null; the live count at the end would reveal a clone left behind.
    EXPECT_EQ(LiveObject::create("Widget", Array{Variant(3)}, made, &error), kErrBadArgument);
    EXPECT_EQ(made, nullptr);
    prototype->refuseClone = true;
    // Cloning fails first, so initialize does not run and the empty argument list is not looked
    // at.
    EXPECT_EQ(LiveObject::create("Widget", Array(), made, &error), kErrCannotCopy);
    EXPECT_EQ(LiveObject::create("Nothing", Array(), made, &error), kErrNotHandled);

    EXPECT_EQ(LiveObject::removeFactory("Widget"), 0);
    EXPECT_EQ(LiveObject::removeFactory("Widget"), kErrNotHandled);
    EXPECT_EQ(LiveObject::getFactory("Widget"), nullptr);
    prototype->release();
    EXPECT_EQ(QvTest::CountedObject::sLive, 0);
}

TEST(Factories, ARegistrationReplacesTheEarlierPrototype) {
    auto* first = new Widget();
    auto* second = new Widget();
    // The epoch is shared by the whole process and other tests advance it too, so only the
    // difference is compared: two registrations move it by 2, replacement included.
    std::uint32_t epoch = LiveObject::getFactoryEpoch();
    LiveObject::addFactory(first, LiveObject::kFactoryFlags);
    LiveObject::addFactory(second, LiveObject::kFactoryFlags);
    EXPECT_EQ(LiveObject::getFactory("Widget"), second);
    EXPECT_EQ(LiveObject::getFactoryEpoch(), epoch + 2);
    std::vector<String> names;
    LiveObject::getFactoryNames(names);
    // The list must hold this one name, so a test that registers a factory has to remove it again
    // before it ends.
    EXPECT_EQ(names, std::vector<String>{"Widget"});
    // Replacing the prototype gave back the registry's reference, and only the test's own is left.
    EXPECT_EQ(first->getRefCount(), 1);
    LiveObject::removeFactory("Widget");
    first->release();
    second->release();
    EXPECT_EQ(QvTest::CountedObject::sLive, 0);
}

} // namespace
