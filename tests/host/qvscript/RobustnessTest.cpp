// RobustnessTest.cpp: what scripts do wrong ends as script errors, and the engine goes on.
#include "ScriptTestSupport.h"

#include "qvscript/InvokeMethod.h"

#include <stdexcept>

namespace QvScriptTest {
namespace {

// The scripts exhaust the engine in different ways: endless recursion, deep nesting in the parser,
// in a regular expression and in JSON both written and read, and a string that doubles until
// memory runs out. The last three are plain errors. One engine runs them all, so what one script
// leaves behind is there for the next.
TEST_F(EngineTest, RunawayScriptsEndAsErrors) {
    const char* const kScripts[] = {
        "function down() { down(); } down();",
        "eval('('.repeat(100000) + '1' + ')'.repeat(100000));",
        "new RegExp('('.repeat(5000) + ')'.repeat(5000));",
        "var o = {}; for (var i = 0; i < 5000; i++) o = { a: o }; JSON.stringify(o);",
        "JSON.parse('['.repeat(100000) + ']'.repeat(100000));",
        "var s = 'x'; for (;;) s += s;",
        "null.member;",
        "undefinedFunction();",
        "(1)();",
    };
    for (const char* script : kScripts) {
        SCOPED_TRACE(script);
        EXPECT_NE(failureOf(script), "");
        EXPECT_EQ(run("1 + 1").getDouble(), 2); // the engine still works
    }
}

// bounce(bounce) calls again(bounce), which calls bounce with itself as argument, and so on. Each
// round passes through C++ and back into the engine, so the recursion is not made of script calls
// alone.
TEST_F(EngineTest, ReentryThroughTheHostIsBoundedToo) {
    engine->defineFunction(
        "again", [this](const QvCore::Array& args, QvCore::Variant& result, QvCore::Error* error) {
            // Code and error are passed on unchanged, so the failure at the innermost level
            // travels out through all the rounds.
            return engine->call(args[0], {}, {args[0]}, result, error);
        });
    int code = 0;
    EXPECT_NE(failureOf("function bounce(self) { again(self); } bounce(bounce);", &code), "");
    EXPECT_NE(code, 0);
    EXPECT_EQ(run("2 + 2").getDouble(), 4);
}

TEST_F(EngineTest, CppExceptionsFromTheHostEndAsScriptErrors) {
    // The body only throws, so without `-> int` the lambda's return type would be void.
    engine->defineFunction("throwing",
                           [](const QvCore::Array&, QvCore::Variant&, QvCore::Error*) -> int {
                               throw std::runtime_error("host failure");
                           });
    // Looks for the text anywhere in the failure, whatever stands around it.
    EXPECT_NE(failureOf("throwing();").find("host failure"), std::string::npos);
    EXPECT_EQ(run("var r; try { throwing(); } catch (e) { r = 'caught'; } r").toString(),
              QvCore::String("caught"));
}

TEST(EngineMemory, AllocationsBeyondTheLimitEndAsErrors) {
    // 16u << 20 is 16 MiB.
    QvScript::Engine small("small", 16u << 20);
    QvCore::Variant result;
    // One large request: 1 << 25 is 33554432 characters, beyond the limit even at one byte each.
    // The next script reaches the limit by many small allocations instead.
    EXPECT_NE(small.evaluate("'x'.repeat(1 << 25).length", {}, result, nullptr), 0);
    EXPECT_NE(small.evaluate("var a = []; for (;;) a.push({ n: a.length });", {}, result, nullptr),
              0);
    // `a` is the global left by the failed script; setting it to null gives up the array that
    // filled the memory.
    EXPECT_EQ(small.evaluate("a = null; 'y'.repeat(1000).length", {}, result, nullptr), 0);
    EXPECT_EQ(result.getDouble(), 1000);
}

TEST_F(EngineTest, ExecuteLeavesTheCompletionValueUnconverted) {
    // Values that evaluate cannot convert: a symbol, an array whose length is 1000000001 after one
    // write, and an array that contains itself.
    const char* const kScripts[] = {
        "Symbol('last');",
        "var sparse = []; sparse[1e9] = 1; sparse;",
        "var ring = []; ring.push(ring); ring;",
    };
    for (const char* script : kScripts) {
        SCOPED_TRACE(script);
        QvCore::Variant result;
        EXPECT_NE(engine->evaluate(script, {}, result, nullptr), 0); // evaluate converts it
        // execute has no result to fill, so the same scripts succeed.
        EXPECT_EQ(engine->execute(script, nullptr, "test.js"), 0);
    }
}

TEST_F(EngineTest, HostObjectTrapsRefuseWhatTheyCannotServe) {
    Held<TestItem> item(new TestItem());
    put("item", QvCore::Variant(item.object));
    // A symbol is refused as the key of a write, while reading one below simply gives undefined.
    EXPECT_NE(failureOf("item[Symbol.iterator] = 1;"), "");
    EXPECT_NE(failureOf("item.value = Symbol('x');"), "");
    EXPECT_EQ(run("typeof item[Symbol.iterator]").toString(), QvCore::String("undefined"));
    EXPECT_NE(failureOf("Object.getPrototypeOf(item).toString.call({});"), "");
}

TEST_F(EngineTest, InvokeRunsANamedMethodWithItsObject) {
    QvCore::Variant manager =
        run("({ size: 3, layout: function (extra) { return this.size + extra; } })");
    QvCore::Array args{QvCore::Variant(4)};
    QvCore::Variant result;
    QvCore::Error error;
    // `this` must be the manager: its size 3 plus the argument 4 makes 7.
    EXPECT_EQ(QvScript::invokeScriptObjMethod(nullptr, &manager, "layout", &args, &result, &error),
              0);
    EXPECT_EQ(result.getDouble(), 7);

    // A member that is no function and a member that does not exist give the same code; a value
    // that is no object has its own, and so has a method that throws.
    struct Case {
        QvCore::Variant object;
        const char* method;
        int code;
    };
    // clang-format off
    const Case kCases[] = {
        {manager, "size", QvCore::kErrNotAFunction},
        {manager, "missing", QvCore::kErrNotAFunction},
        {QvCore::Variant(1), "layout", QvCore::kErrNotAnObject},
        {run("({ layout: function () { throw new Error('inside'); } })"), "layout",
         QvCore::kErrScript},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.method);
        QvCore::Variant object = c.object;
        QvCore::Error failure;
        EXPECT_EQ(
            QvScript::invokeScriptObjMethod(nullptr, &object, c.method, &args, &result, &failure),
            c.code);
        EXPECT_EQ(failure.getCode(), c.code);
    }
    Held<TestItem> item(new TestItem());
    QvCore::Variant live(item.object);
    // A live object is accepted in place of a script object. args still holds 4, so twice gives 8.
    EXPECT_EQ(QvScript::invokeScriptObjMethod(nullptr, &live, "twice", &args, &result, nullptr), 0);
    EXPECT_EQ(result.getDouble(), 8);
}

} // namespace
} // namespace QvScriptTest
