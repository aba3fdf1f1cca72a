// ValueBridgeTest.cpp: values between scripts and the runtime, and their identity.
#include "ScriptTestSupport.h"

#include "qvcore/Point.h"
#include "qvcore/Rect.h"

namespace QvScriptTest {
namespace {

// Values cross between C++ and a script engine in both directions, and the tests compare kind,
// text, identity and UTF-16 units afterwards. run() brings a script result out as a Variant, put()
// sets a Variant as a script global, and a do-nothing function named take makes the engine pass a
// call's arguments to C++. Globals last from one evaluation to the next within a test, so later
// scripts use names that earlier ones or put() defined.
TEST_F(EngineTest, ScriptValuesArriveAsTheirRuntimeKinds) {
    struct Case {
        const char* text;
        int type;
        const char* textForm;
        const char* className;
    };
    // clang-format off
    const Case kCases[] = {
        {"undefined", QvCore::Variant::kUndefined, "undefined", ""},
        {"null", QvCore::Variant::kNull, "null", ""},
        {"true", QvCore::Variant::kBoolean, "true", ""},
        {"-2.5", QvCore::Variant::kNumber, "-2.5", ""},
        {"'text'", QvCore::Variant::kString, "text", ""},
        {"[1, 'a', [true]]", QvCore::Variant::kArray, "1,a,true", ""},
        {"({ a: 1 })", QvCore::Variant::kScriptObject, "[object Object]", "Object"},
        {"(function f() {})", QvCore::Variant::kScriptObject, nullptr, "Function"},
        {"new Date(0)", QvCore::Variant::kScriptObject, nullptr, "Date"},
        {"/x/g", QvCore::Variant::kScriptObject, "/x/g", "RegExp"},
        {"({ toString: function () { return 'own'; } })", QvCore::Variant::kScriptObject, "own", "Object"},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        QvCore::Variant value = run(c.text);
        EXPECT_EQ(value.getType(), c.type);
        // The function and Date rows leave textForm null and skip this check; the text of a Date
        // depends on the local time zone.
        if (c.textForm) {
            EXPECT_EQ(value.toString(), QvCore::String(c.textForm));
        }
        EXPECT_EQ(value.getClassName(), QvCore::String(c.className));
    }
}

TEST_F(EngineTest, RuntimeValuesArriveAsScriptValues) {
    // Goes in as the first item of a, so an array inside an array has to convert as well:
    // [[1,"b"],3].
    QvCore::Array nested{QvCore::Variant(1), QvCore::Variant("b")};
    put("u", QvCore::Variant());
    put("n", QvCore::Variant::null());
    put("b", QvCore::Variant(true));
    put("x", QvCore::Variant(1.5));
    put("s", QvCore::Variant("s"));
    put("a", QvCore::Variant(QvCore::Array{QvCore::Variant(nested), QvCore::Variant(3)}));
    // Points and rectangles reach the script in a form that JSON.stringify writes as plain arrays,
    // here [1,2] and [1,2,3,4].
    put("p", QvCore::Variant(QvCore::Point{1, 2}));
    put("r", QvCore::Variant(QvCore::Rect{1, 2, 3, 4}));
    // One joined string carries the result for all eight globals; the strict === keeps null apart
    // from undefined.
    QvCore::Variant text = run("[typeof u, n === null, b === true, x, s, JSON.stringify(a),"
                               " JSON.stringify(p), JSON.stringify(r)].join(' ')");
    EXPECT_EQ(text.toString(), QvCore::String("undefined true true 1.5 s [[1,\"b\"],3] [1,2] "
                                              "[1,2,3,4]"));
}

TEST_F(EngineTest, TextKeepsEveryUtf16CodeUnitBothWays) {
    // The lone surrogates are not valid UTF-16, so a detour through UTF-8 would lose them. The
    // explicit length 10 (3 + 1 + 6) keeps the embedded null, where a bare pointer would end the
    // text.
    const std::u16string kTexts[] = {u"",
                                     u"plain",
                                     u"\u00e9\u20ac",
                                     u"\U0001F600",
                                     u"lone \xD800 high",
                                     u"lone \xDC00 low",
                                     std::u16string(u"nul\0inside", 10)};
    for (const std::u16string& units : kTexts) {
        put("t", QvCore::Variant(QvCore::String(units)));
        QvCore::Variant length = run("t.length");
        // The script must count code units, not characters: U+1F600 is one character with length
        // 2.
        EXPECT_EQ(length.getDouble(), static_cast<double>(units.size()));
        EXPECT_EQ(run("t").getString().u16(), units);
    }
    // Text from UTF-8 source counts beyond-BMP characters as two units, like the runtime.
    QvCore::Variant fromSource = run("'\\uD83D\\uDE00' + '\xF0\x9F\x98\x80'");
    // The escaped pair and the four UTF-8 bytes each give the same two units, four in all.
    EXPECT_EQ(fromSource.getString().u16(), u"\U0001F600\U0001F600");
}

TEST_F(EngineTest, AFunctionPassedBackAndForthStaysTheSameFunction) {
    // The trailing f makes the function the result of the script, and the declaration leaves f
    // global for the runs below.
    QvCore::Variant first = run("function f() {} f");
    QvCore::Variant second = run("f");
    EXPECT_TRUE(first == second);
    // Stronger than equality: while first holds the function, a second read yields the very same
    // ScriptObject.
    EXPECT_EQ(first.getScriptObject(), second.getScriptObject());
    // The same source text makes another function, so equality goes by identity. As an expression
    // it does not rebind the global f.
    EXPECT_FALSE(first == run("(function f() {})"));
    put("back", first);
    // On the way back the engine must hand the script its original function, not a wrapper around
    // it, or === would be false.
    EXPECT_TRUE(run("back === f").getBoolean());
}

TEST_F(EngineTest, ScriptObjectsAnswerMembersFromCpp) {
    QvCore::Variant object = run("({ a: 1, b: 'two' })");
    QvCore::ScriptObject* script = object.getScriptObject();
    std::vector<QvCore::String> names;
    script->enumerate(names);
    // Names come in the order in which the properties were created.
    EXPECT_EQ(names, (std::vector<QvCore::String>{"a", "b"}));
    QvCore::Variant value;
    EXPECT_EQ(script->get("b", value, nullptr), 0);
    EXPECT_EQ(value.toString(), QvCore::String("two"));
    // A missing property is reported through the return code, which a property holding undefined
    // would not give.
    EXPECT_EQ(script->get("missing", value, nullptr), QvCore::kErrNotHandled);
    // Adds to the live script object and not to a copy: the script reads 3 from o.c below.
    EXPECT_EQ(script->put("c", QvCore::Variant(3), nullptr), 0);
    put("o", object);
    EXPECT_EQ(run("o.c").getDouble(), 3);
}

TEST_F(EngineTest, FunctionsOfOtherEnginesAndOfCppRunWhereTheyBelong) {
    QvScript::Engine other("other");
    QvCore::Variant where;
    ASSERT_EQ(other.evaluate("(function (x) { return 'other:' + x; })", {}, where, nullptr), 0);
    put("otherFunction", where);
    auto* native = new QvCore::NativeFunction([](const QvCore::Variant&, const QvCore::Array& args,
                                                 QvCore::Variant& result, QvCore::Error*) {
        // Answers with the number of arguments, so native(1, 2, 3) gives 3.
        result = QvCore::Variant(args.length());
        return 0;
    });
    put("native", QvCore::Variant(static_cast<QvCore::ScriptObject*>(native)));
    // Gives up the creating reference. The call below still works because the global keeps the
    // function alive.
    native->release();
    EXPECT_EQ(run("otherFunction(1) + ' ' + native(1, 2, 3)").toString(),
              QvCore::String("other:1 3"));
    // The global otherFunction outlives its engine; calling it must now end as a script error
    // instead of running.
    other.shutdown();
    EXPECT_NE(failureOf("otherFunction(2)").find("shut down"), std::string::npos);
}

TEST_F(EngineTest, ValuesTooDeepOrTooLongEndAsScriptErrors) {
    // take accepts anything and reports success, so a failure below comes from passing the
    // arguments and not from the call itself.
    engine->defineFunction(
        "take", [](const QvCore::Array&, QvCore::Variant&, QvCore::Error*) { return 0; });
    // The array contains itself, so copying it item by item would never reach an end.
    EXPECT_NE(failureOf("var a = []; a.push(a); take(a);"), "");
    // Setting length stores no items: the array is small in the script but would be huge once
    // copied out.
    EXPECT_NE(failureOf("var b = []; b.length = 100000000; take(b);"), "");
    EXPECT_NE(failureOf("take(Symbol('s'));"), "");
    EXPECT_EQ(failureOf("take([[1], [[2]]], { self: this });"), "");
}

// Sharing makes a small script value of an exponential tree of runtime arrays.
TEST_F(EngineTest, ArraysSharingSubArraysAreBoundedByTheItemsTheyMake) {
    engine->defineFunction(
        "take", [](const QvCore::Array&, QvCore::Variant&, QvCore::Error*) { return 0; });
    // Inner arrays count as items too. Starting from one item, each doubling gives 2 + 2n, so 20
    // rounds make 3 * 2^20 - 2 = 3145726, over the bound of 1048576.
    EXPECT_EQ(failureOf("var x = [1]; for (var i = 0; i < 20; ++i) x = [x, x]; take(x);"),
              "RangeError: value of more than 1048576 array items is too large to pass");
    // 18 rounds make 3 * 2^18 - 2 = 786430 items, under the bound; two of them in one call make
    // 1572860 and fail.
    EXPECT_EQ(failureOf("var y = [1]; for (var i = 0; i < 18; ++i) y = [y, y]; take(y);"), "");
    EXPECT_NE(failureOf("take(y, y);"), ""); // one bound for all the arguments of a call
    EXPECT_EQ(failureOf("var z = [1]; for (var i = 0; i < 10; ++i) z = [z, z]; take(z, z);"), "");
}

} // namespace
} // namespace QvScriptTest
