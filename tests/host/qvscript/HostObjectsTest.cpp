// HostObjectsTest.cpp: live objects and registered classes as seen from scripts.
#include "ScriptTestSupport.h"

#include "qvcore/LiveArray.h"
#include "qvcore/LivePropertyManager.h"

#include <stdexcept>
#include <string>

namespace QvScriptTest {
namespace {

// Fixture that gives the script a global `item` and keeps a C++ pointer to the same TestItem, so a
// test can change a member on one side and check it on the other. The fixture owns a reference of
// its own for the whole test, so `item` can still be read after a test has shut the engine down.
class HostObjectsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        item = new TestItem();
        put("item", QvCore::Variant(item));
    }
    void TearDown() override {
        // The base goes down first, while the fixture's reference still holds the object; that
        // reference is given up afterwards.
        EngineTest::TearDown();
        item->release();
    }
    TestItem* item = nullptr;
};

TEST_F(HostObjectsTest, MembersByNameGoToGetPutAndCall) {
    run("item.value = 5; item.label = 'hello';");
    EXPECT_EQ(item->value.getDouble(), 5);
    EXPECT_EQ(item->label, QvCore::String("hello"));
    EXPECT_EQ(run("item.twice(21)").getDouble(), 42);
    // ItemComponent::call counts a call before it looks at the id, so twice(21) above and twice(1)
    // here make 2. Reading `calls` goes through get and adds nothing.
    EXPECT_EQ(run("item.twice(1); item.calls").getDouble(), 2);
    // A name the object does not know reads as undefined; it does not throw.
    EXPECT_EQ(run("[typeof item.twice, typeof item.nothing, String(item)].join()").toString(),
              QvCore::String("function,undefined,[object TestItem]"));
    // `secret` is found by `in` although the for-in test below does not list it.
    EXPECT_TRUE(run("'secret' in item && !('nothing' in item)").getBoolean());
}

TEST_F(HostObjectsTest, AScriptKeepsItsOwnPropertiesOnTheLiveObject) {
    run("item.mine = { n: 1 }; item.onDone = function () { return this.mine.n; };");
    QvCore::Variant mine;
    EXPECT_EQ(item->get("mine", mine, nullptr), 0);
    EXPECT_EQ(mine.getClassName(), QvCore::String("Object"));
    QvCore::Variant result;
    // invoke runs the script's function from C++ with the item as `this`; the 1 comes from
    // this.mine.n.
    EXPECT_EQ(item->invoke("onDone", {}, result, nullptr), 0);
    EXPECT_EQ(result.getDouble(), 1);
    run("delete item.mine;");
    // After the script's delete the name is unknown to C++ as well, so get answers with an error
    // code.
    EXPECT_NE(item->get("mine", mine, nullptr), 0);
}

// Names made at run time come and go as strings; each key must reach its own member, also
// where a new string takes the place of a freed one and beyond the names the engine keeps.
TEST_F(HostObjectsTest, KeysMadeAtRunTimeReachTheirOwnMembers) {
    run("for (var i = 0; i < 5000; i++) item['k' + i] = i;");
    // The first loop checks every key and then deletes the odd ones. In the second, the comparison
    // is true just when a key is in the wrong state: for i = 3 the member is gone, so false ===
    // true adds nothing, and for i = 4 it is still there, so true === false adds nothing.
    EXPECT_EQ(
        run("var wrong = 0;"
            "for (var i = 0; i < 5000; i++) {"
            "  if (item['k' + i] !== i || !(('k' + i) in item)) wrong++;"
            "  if (i % 2) delete item['k' + i];"
            "}"
            "for (var i = 0; i < 5000; i++) if ((item['k' + i] === i) === (i % 2 == 1)) wrong++;"
            "wrong")
            .getDouble(),
        0);
}

TEST_F(HostObjectsTest, ALiveObjectIsOneScriptObjectWhileItLives) {
    put("again", QvCore::Variant(item));
    EXPECT_TRUE(run("item === again").getBoolean());
    // The same identity must hold when the object travels through one of its own members and back.
    run("item.value = item;");
    EXPECT_TRUE(run("item.value === again").getBoolean());
    QvCore::Variant back = run("again");
    EXPECT_EQ(back.getLiveObject(), item);
    item->value.clear(); // the object held itself
}

TEST_F(HostObjectsTest, ForInListsTheMembersTheSelectionMaskShows) {
    run("item.extra = 1;");
    // Declared members come first, in the order of kItemRows, then the one the script added.
    // `secret` is left out: its row carries other flags than the five listed here.
    EXPECT_EQ(run("var names = []; for (var k in item) names.push(k); names.join()").toString(),
              QvCore::String("value,label,calls,twice,fail,extra"));
    EXPECT_EQ(run("Object.keys(item).length").getDouble(), 6);
}

// Each failing statement runs twice: inside a script's try block, where the exception carries
// message and number, and uncaught, where evaluate hands the same two to C++.
TEST_F(HostObjectsTest, CodesBecomeExceptionsWithTextAndNumber) {
    struct Case {
        const char* text;
        const char* message;
        int number;
    };
    const Case kCases[] = {
        {"item.calls = 3", "calls is read only", QvCore::kErrReadOnly},
        {"item.fail(7)", "Value 7 out of range", QvCore::kErrOutOfRange},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        // 'no error' is set after the statement, so a statement that fails to throw shows up as a
        // mismatch instead of an empty result. For item.fail(7) the 7 in the message is the
        // argument that ItemComponent pushed with the error.
        std::string probe = std::string("var r; try { ") + c.text +
                            "; r = 'no error'; } catch (e) { r = e.message + '|' + e.number; } r";
        EXPECT_EQ(run(probe.c_str()).toString().toUTF8(),
                  std::string(c.message) + "|" + std::to_string(c.number));
        QvCore::Variant result;
        QvCore::Error error;
        EXPECT_EQ(engine->evaluate(c.text, {}, result, &error), c.number);
        EXPECT_EQ(error.getText().toUTF8(), c.message);
    }
}

// An item whose label and twice() fail with a C++ exception, as a host's modal loop may.
class ThrowingItem : public TestItem {
public:
    using TestItem::call;
    using TestItem::get;
    using TestItem::put;
    // Only the label's id throws; other ids take TestItem's usual path, so `value` still works at
    // the end of the test. The using lines above keep the overloads by name visible beside these
    // overrides by id.
    int get(std::uint32_t id, QvCore::Variant& value, QvCore::Error* error) override {
        if (id == kItemLabel) throw std::runtime_error("no label: the host gave up");
        return TestItem::get(id, value, error);
    }
    // A std::logic_error here, where get and call throw std::runtime_error, so two branches of
    // std::exception are covered.
    int put(std::uint32_t id, const QvCore::Variant& value, QvCore::Error* error) override {
        if (id == kItemLabel) throw std::logic_error("label refused");
        return TestItem::put(id, value, error);
    }
    // The throw comes before TestItem::call, so ItemComponent does not count this call.
    int call(std::uint32_t id, const QvCore::Array& args, QvCore::Variant& result,
             QvCore::Error* error) override {
        if (id == kItemTwice) throw std::runtime_error("dialog \"Lonely\" is still open");
        return TestItem::call(id, args, result, error);
    }
};

TEST_F(HostObjectsTest, ACppExceptionReachesTheScriptWithItsOwnMessage) {
    auto* thrower = new ThrowingItem();
    put("thrower", QvCore::Variant(thrower));
    struct Case {
        const char* text;
        const char* message;
    };
    // clang-format off
    const Case kCases[] = {
        {"thrower.label",         "Error: no label: the host gave up"},
        {"thrower.label = 'x'",   "Error: label refused"},
        {"thrower.twice(2)",      "Error: dialog \"Lonely\" is still open"},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        // String(e) puts the error's name before its message, so the cases also check that the
        // script sees a plain Error.
        const std::string probe = std::string("var r; try { ") + c.text +
                                  "; r = 'no error'; } catch (e) { r = String(e); } r";
        EXPECT_EQ(run(probe.c_str()).toString().toUTF8(), c.message);
    }
    // The object still works afterwards.
    EXPECT_EQ(run("thrower.value = 3; thrower.value").getDouble(), 3);
    // The script's name for the object is overwritten before the test gives up its own reference.
    run("thrower = undefined;");
    thrower->release();
}

TEST_F(HostObjectsTest, TheItemsOfALiveArrayAreReachedByIndex) {
    auto* list = new QvCore::LiveArray("Collection");
    list->getArray().append(QvCore::Variant(10));
    list->getArray().append(QvCore::Variant("b"));
    put("list", QvCore::Variant(list));
    // The cases share one list and depend on their order: list[2] must read as undefined before
    // the next case writes it and so makes the list three long.
    struct Case {
        const char* text;
        const char* result;
    };
    // clang-format off
    const Case kCases[] = {
        {"[list[0], list[1], list.length].join()",       "10,b,2"},
        {"String(list['1'])",                            "b"},
        {"String(list[2])",                              "undefined"},
        {"list[2] = 'c'; [list[2], list.length].join()", "c,3"},
        {"list[0] = 11; list[0]",                        "11"},
        {"String(list['01'])",                           "undefined"}, // not an index: a name
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(run(c.text).toString().toUTF8(), c.result);
    }
    // The script's writes reached the C++ array itself: 'c' was added as the third item and item 0
    // went from 10 to 11.
    EXPECT_EQ(list->getArray().length(), 3);
    EXPECT_EQ(list->getArray()[0].getDouble(), 11);
    // Numbered names of other live objects stay members by name.
    run("item[7] = 'seven';");
    QvCore::Variant seven;
    // TestItem is no LiveArray, so item[7] is stored under the name "7".
    EXPECT_EQ(item->get("7", seven, nullptr), 0);
    EXPECT_EQ(seven.toString().toUTF8(), "seven");
    run("list = undefined;");
    list->release();
}

// Covers a method called with no object, with a foreign object, and, taken off its object, with
// the right one given back through call(), where 2 becomes 4.
TEST_F(HostObjectsTest, MethodsNeedTheirObject) {
    EXPECT_NE(failureOf("var f = item.twice; f(1);"), "");
    EXPECT_NE(failureOf("item.twice.call({}, 1);"), "");
    EXPECT_EQ(run("var g = item.twice; g.call(item, 2)").getDouble(), 4);
}

// Ties the "relay" row of the table to the check in RelayComponent::call.
constexpr std::uint32_t kRelayID = QvCore::fourCC("rely");

// clang-format off
const QvCore::LivePropertyInfo kRelayRows[] = {
    {"relay", kRelayID, 0x10005, nullptr},
    {}, // end of table
};
// clang-format on

// relay(f, ...values) calls f() in the running engine, then answers its values joined by
// commas, as they are once f has returned, and "@" with the class name of its object.
class RelayComponent : public QvCore::LiveComponent {
public:
    RelayComponent() : mManager(kRelayRows) { setPropertyManager(&mManager); }
    // mManager is destroyed right after this body and before the base class, so the base must drop
    // its pointer to it here.
    ~RelayComponent() override { setPropertyManager(nullptr); }
    int call(QvCore::LiveObject& object, std::uint32_t id, const QvCore::Array& args,
             QvCore::Variant& result, QvCore::Error* error) override {
        // Other ids are answered as not handled, since the item also carries ItemComponent, whose
        // twice() and fail() are called in the same tests.
        if (id != kRelayID) return setError(QvCore::kErrNotHandled, id, error);
        QvCore::Variant ignored;
        // The nested call comes before any argument is read, so arguments overwritten by an inner
        // method call would show in the joined text. A failure inside f, such as item.fail(1), is
        // passed on with its code and can be caught by the script.
        const int code = QvScript::Engine::getCurrent()->call(args[0], {}, {}, ignored, error);
        if (code != 0) return code;
        std::string joined;
        // Starts at 1 because args[0] is the function. relay(f, 1, 'a') gives "1,a", and the class
        // name makes it "1,a@TestItem".
        for (int i = 1; i < args.length(); ++i)
            joined += (i > 1 ? "," : "") + args[i].toString().toUTF8();
        // Reads the object after f has returned, so the object must still be alive by then;
        // AMethodsObjectStaysWhileTheMethodRuns depends on this.
        joined += "@" + object.getClassName().toUTF8();
        result = QvCore::Variant(QvCore::String(joined.c_str()));
        return 0;
    }

private:
    QvCore::LivePropertyManager mManager;
};

// A method call made while another one runs has its own arguments, and the outer one's stay.
TEST_F(HostObjectsTest, MethodCallsInsideMethodCallsKeepTheirArguments) {
    auto* relay = new RelayComponent();
    item->addComponent(relay);
    // The item keeps the component through addComponent, so the creator's reference can go at
    // once.
    relay->release();
    // clang-format off
    const struct {
        // In the second case the inner relay runs with 7, 8, 9 while the outer one waits with 2,
        // 'b'. The third nests three deep and shows the outermost result. The last checks that a
        // call cut short by an error leaves nothing behind for the next one.
        const char* script;
        const char* expected;
    } cases[] = {
        {"item.relay(function () {}, 1, 'a')", "1,a@TestItem"},
        {"var inner; item.relay(function () { inner = item.relay(function () {}, 7, 8, 9); },"
         " 2, 'b') + '|' + inner", "2,b@TestItem|7,8,9@TestItem"},
        {"item.relay(function () { item.twice(5); item.relay(function () {"
         " item.relay(function () {}, 'deep'); }, 'x'); }, 3) + '|' + item.twice(4)",
         "3@TestItem|8"},
        {"var seen = 'none'; try { item.relay(function () { item.fail(1); }, 4); }"
         " catch (e) { seen = 'caught'; } seen + '|' + item.relay(function () {}, 5, 6)",
         "caught|5,6@TestItem"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        EXPECT_EQ(run(c.script).toString().toUTF8(), c.expected);
    }
}

// An object only the script holds stays while its method runs, although the method drops the
// script's last reference and makes enough objects for the collector to run.
TEST_F(HostObjectsTest, AMethodsObjectStaysWhileTheMethodRuns) {
    engine->defineFunction("make",
                           [](const QvCore::Array&, QvCore::Variant& result, QvCore::Error*) {
                               // adoptLiveObject takes over the reference that new created, so
                               // there is no release() here.
                               result.adoptLiveObject(new TestItem());
                               return 0;
                           });
    auto* lone = new TestItem();
    auto* relay = new RelayComponent();
    lone->addComponent(relay);
    relay->release();
    put("lone", QvCore::Variant(lone));
    // From here on the script's global is what keeps the object, which is the situation under
    // test.
    lone->release();
    EXPECT_EQ(run("lone.relay(function () {"
                  "  lone = null; for (var i = 0; i < 2000; i++) make(); }, 'kept')")
                  .toString()
                  .toUTF8(),
              "kept@TestItem");
}

// The bridge's own refusals point at the script line that caused them, not at its C++ source.
TEST_F(HostObjectsTest, BridgeErrorsSayWhereTheScriptWentWrong) {
    struct Case {
        const char* text;
        const char* message;
        int line;
    };
    // clang-format off
    const Case kCases[] = {
        {"\nitem.twice.call({}, 1);",           "TypeError: a method of a host object was called without it", 2},
        {"\n\nitem.value = Symbol('s');",       "TypeError: a symbol cannot leave the script",               3},
        {"var a = [];\nfor (var i = 0; i < 70; i++) a = [a];\nitem.value = a;", "RangeError: value nested more than 64 levels deep", 3},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        QvCore::Variant result;
        EXPECT_NE(engine->evaluate(c.text, {}, result, nullptr, "where.js"), 0);
        const QvScript::ScriptFailure& failure = engine->getLastFailure();
        EXPECT_EQ(failure.message.toUTF8(), c.message);
        EXPECT_EQ(failure.fileName, QvCore::String("where.js"));
        EXPECT_EQ(failure.line, c.line);
    }
}

TEST_F(HostObjectsTest, AnInvalidatedObjectRefusesItsMembersButKeepsItsIdentity) {
    // A second script name for the same object, to compare with `item` once it has been
    // invalidated.
    run("var kept = item;");
    item->invalidate();
    // One access of each kind: read, write, call, enumeration and the `in` test. All must be
    // refused with the same text.
    const char* const kAccesses[] = {"kept.value", "kept.value = 1", "kept.twice(1)",
                                     "for (var k in kept) {}", "'value' in kept"};
    for (const char* access : kAccesses) {
        SCOPED_TRACE(access);
        EXPECT_EQ(failureOf(access), "TypeError: the TestItem object is no longer valid");
    }
    // Comparing and naming the object touch none of its members, so both still work.
    EXPECT_TRUE(run("kept === item && String(kept) === '[object TestItem]'").getBoolean());
}

TEST_F(HostObjectsTest, ObjectsTheScriptDropsAreReleasedAndShutdownReleasesTheRest) {
    // The fixture's own item is already counted, so the test compares with this number and not
    // with zero.
    int before = TestItem::sLiving;
    engine->defineFunction("make",
                           [](const QvCore::Array&, QvCore::Variant& result, QvCore::Error*) {
                               result.adoptLiveObject(new TestItem());
                               return 0;
                           });
    run("var keep = make(); for (var i = 0; i < 5000; i++) make().value = i;");
    // Without any collection 5001 objects would be living here: `keep` and the 5000 dropped ones.
    EXPECT_LT(TestItem::sLiving - before, 1000); // the garbage collector ran on the way
    engine->shutdown();
    // Shutdown must also release `keep`, which the script could still reach.
    EXPECT_EQ(TestItem::sLiving, before);
}

TEST_F(HostObjectsTest, ObjectsTheScriptDropsAreReleasedWhileItRuns) {
    const int before = TestItem::sLiving;
    engine->defineFunction("make",
                           [](const QvCore::Array&, QvCore::Variant& result, QvCore::Error*) {
                               result.adoptLiveObject(new TestItem());
                               return 0;
                           });
    // Lets the script read the count in the middle of its run; the test above looks only after the
    // script has returned.
    engine->defineFunction("living",
                           [](const QvCore::Array&, QvCore::Variant& result, QvCore::Error*) {
                               result = QvCore::Variant(TestItem::sLiving);
                               return 0;
                           });
    // Samples the count at every 500th pass, 40 times in all, and keeps the highest. That number
    // includes the objects living before the script began, so `before` is subtracted below.
    const double most = run("var most = 0;"
                            "for (var i = 0; i < 20000; i++) {"
                            "  make().value = i;"
                            "  if (i % 500 === 0) most = Math.max(most, living());"
                            "}"
                            "most")
                            .getDouble();
    EXPECT_LT(most - before, 1000);
}

// A member a script adds can hold its own object; the engine's shutdown ends such cycles and
// leaves the members it did not add.
TEST_F(HostObjectsTest, MembersAScriptAddedGoWithItsEngine) {
    int before = TestItem::sLiving;
    engine->defineFunction("make",
                           [](const QvCore::Array&, QvCore::Variant& result, QvCore::Error*) {
                               result.adoptLiveObject(new TestItem());
                               return 0;
                           });
    // Builds three kinds of cycle: an object holding itself, two objects holding each other with
    // an array in between, and the fixture's item holding itself through both an added and a
    // declared member.
    run("var a = make(), b = make(); a.self = a; a.other = b; b.back = [a, b];"
        "item.self = item; item.label = 'kept'; item.value = item;");
    engine->shutdown();
    EXPECT_EQ(TestItem::sLiving, before);
    QvCore::Variant value;
    // `self` was added by the script, so shutdown took it away; `label` and `value` are declared
    // members and keep what the script wrote.
    EXPECT_NE(item->get("self", value, nullptr), 0);
    EXPECT_EQ(item->label, QvCore::String("kept"));
    EXPECT_EQ(item->value.getLiveObject(), item); // a declared member stays
    // The declared member still holds its own object, and TearDown's release() alone would not end
    // that cycle.
    item->value.clear();
}

// ---- Classes ----

class ClassesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* prototype = new TestItem();
        // Marks the prototype, so that a test can tell its members from those of a newly made
        // object.
        prototype->label = "prototype label";
        QvCore::LiveObject::addFactory(prototype, QvCore::LiveObject::kFactoryFlags);
        // The registration keeps the prototype alive: StaticMembersAreThePrototypes reads it long
        // after this release.
        prototype->release();
    }
    void TearDown() override {
        // Factories are registered for the whole process, not for one engine, so the class would
        // otherwise carry over into later tests.
        QvCore::LiveObject::removeFactory("TestItem");
        EngineTest::TearDown();
    }
};

TEST_F(ClassesTest, NewConstructsThroughTheFactory) {
    // The arguments arrive in TestItem::initialize, which puts the first into value and the second
    // into label.
    QvCore::Variant made = run("var t = new TestItem(3, 'made'); t");
    auto* item = dynamic_cast<TestItem*>(made.getLiveObject());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->value.getDouble(), 3);
    EXPECT_EQ(item->label, QvCore::String("made"));
    EXPECT_EQ(run("t.twice(t.value)").getDouble(), 6);
    // initialize refuses the label 'bad', and its return code becomes the number of the exception
    // that `new` throws.
    EXPECT_EQ(
        run("var r; try { new TestItem(1, 'bad'); } catch (e) { r = e.number; } r").getDouble(),
        QvCore::kErrBadArgument);
}

TEST_F(ClassesTest, StaticMembersAreThePrototypes) {
    EXPECT_EQ(run("TestItem.label").toString(), QvCore::String("prototype label"));
    EXPECT_EQ(run("TestItem.twice(4)").getDouble(), 8);
    EXPECT_EQ(run("typeof TestItem").toString(), QvCore::String("function"));
    EXPECT_EQ(run("Object.keys(TestItem).join()").toString(),
              QvCore::String("value,label,calls,twice,fail"));
    // JSON.stringify leaves out functions, so twice and fail are missing. calls is 0 although the
    // prototype's twice has just run: the new object has a count of its own.
    EXPECT_EQ(run("JSON.stringify(new TestItem(1, 'j'))").toString(),
              QvCore::String("{\"value\":1,\"label\":\"j\",\"calls\":0}"));
}

TEST_F(ClassesTest, AnInvalidatedClassLeavesEveryEngine) {
    // A second engine beside the fixture's, to show that invalidateClassAll reaches both.
    QvScript::Engine other("other");
    QvCore::Variant result;
    ASSERT_EQ(other.evaluate("typeof TestItem", {}, result, nullptr), 0);
    EXPECT_EQ(result.toString(), QvCore::String("function"));
    // Keeps the constructor within reach after its global name is gone; both `new` and a static
    // read through it must then fail.
    run("var old = TestItem;");
    QvCore::LiveObject::removeFactory("TestItem");
    QvScript::Engine::invalidateClassAll("TestItem");
    ASSERT_EQ(other.evaluate("typeof TestItem", {}, result, nullptr), 0);
    EXPECT_EQ(result.toString(), QvCore::String("undefined"));
    EXPECT_EQ(run("typeof TestItem").toString(), QvCore::String("undefined"));
    EXPECT_NE(failureOf("new old(1)"), "");
    EXPECT_NE(failureOf("old.label"), "");
}

TEST_F(ClassesTest, AScriptGlobalOfTheSameNameStays) {
    QvScript::Engine other("other");
    QvCore::Variant result;
    // SetUp has registered the class, so it is removed first; the script then takes the name while
    // no class has it.
    QvCore::LiveObject::removeFactory("TestItem");
    ASSERT_EQ(other.evaluate("var TestItem = 'mine';", {}, result, nullptr), 0);
    auto* prototype = new TestItem();
    // Registering the class again must not replace the variable the script now owns.
    QvCore::LiveObject::addFactory(prototype, QvCore::LiveObject::kFactoryFlags);
    prototype->release();
    ASSERT_EQ(other.evaluate("TestItem", {}, result, nullptr), 0);
    EXPECT_EQ(result.toString(), QvCore::String("mine"));
}

} // namespace
} // namespace QvScriptTest
