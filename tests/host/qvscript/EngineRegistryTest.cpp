// EngineRegistryTest.cpp: engine names, the current engine, shutdown and its broadcast.
#include "ScriptTestSupport.h"

#include "qvcore/Broadcaster.h"

namespace QvScriptTest {
namespace {

using QvScript::Engine;

TEST(EngineRegistry, FindsLiveEnginesByNameAndNothingForEmptyOrUnknown) {
    auto a = std::make_unique<Engine>("a");
    Engine b("b");
    Engine unnamed("");
    EXPECT_EQ(Engine::findEngine("a"), a.get());
    EXPECT_EQ(Engine::findEngine("b"), &b);
    // An engine with an empty name exists at this point, and the lookup still finds nothing.
    EXPECT_EQ(Engine::findEngine(""), nullptr);
    EXPECT_EQ(Engine::findEngine("c"), nullptr);
    EXPECT_EQ(a->getName(), QvCore::String("a"));
    // Shutdown alone takes the name out of the registry, while the object still exists. Destroying
    // it afterwards must leave the entry of "b" alone.
    a->shutdown();
    EXPECT_EQ(Engine::findEngine("a"), nullptr);
    a.reset();
    EXPECT_EQ(Engine::findEngine("b"), &b);
}

TEST(EngineRegistry, CurrentIsTheEngineRunningTheInnermostCall) {
    Engine outer("outer");
    Engine inner("inner");
    std::vector<Engine*> seen;
    auto record = [&seen](const QvCore::Array&, QvCore::Variant&, QvCore::Error*) {
        seen.push_back(Engine::getCurrent());
        return 0;
    };
    inner.defineFunction("where", record);
    outer.defineFunction("where", record);
    QvCore::Variant innerFunction;
    QvCore::Variant result;
    ASSERT_EQ(inner.evaluate("(function () { where(); })", {}, innerFunction, nullptr), 0);
    // The function belongs to inner but is called from a script in outer, so the call crosses
    // engines. The current engine has to change to inner for that call and return to outer after
    // it, which the third record shows.
    outer.putGlobal("callInner", innerFunction);
    EXPECT_EQ(Engine::getCurrent(), nullptr);
    ASSERT_EQ(outer.evaluate("where(); callInner(); where();", {}, result, nullptr), 0);
    EXPECT_EQ(seen, (std::vector<Engine*>{&outer, &inner, &outer}));
    EXPECT_EQ(Engine::getCurrent(), nullptr);
}

TEST_F(EngineTest, TheRunningEngineEvaluatesTextForTheHostInTheMiddleOfAScript) {
    engine->defineFunction(
        "stamp", [](const QvCore::Array& args, QvCore::Variant& result, QvCore::Error* error) {
            QvCore::String text;
            text.print("new Date(%.0f)", args[0].getDouble());
            // The host function does not capture an engine; it asks for the one running the call.
            // The Date is therefore made by the same engine as the script, and instanceof finds
            // its own constructor.
            return Engine::getCurrent()->evaluate(text, {}, result, error);
        });
    EXPECT_TRUE(run("var d = stamp(5); d instanceof Date && d.getTime() === 5").getBoolean());
    EXPECT_EQ(engine->getLastError(), 0);
}

struct ShutdownListener : QvCore::Listener {
    bool notify(QvCore::DataMessage& message) override {
        ids.push_back(message.getID());
        // Reading the name here shows that the engine still answers during the broadcast. The cast
        // is unchecked, so this listener may listen only to engines.
        engineNameAtMessage = static_cast<Engine*>(message.getSender())->getName();
        return false;
    }
    std::vector<std::uint32_t> ids;
    QvCore::String engineNameAtMessage;
};

TEST_F(EngineTest, ShutdownBroadcastsOnceAndValuesLetGoOfTheEngine) {
    QvCore::Variant function = run("(function () { return 1; })");
    ASSERT_TRUE(function.isScriptObject());
    EXPECT_EQ(function.getVarnexEngine(), engine.get());
    EXPECT_EQ(function.getClassName(), QvCore::String("Function"));
    ShutdownListener listener;
    listener.listenTo(*engine);

    engine->shutdown();
    // The second call must do nothing: the list below holds a single message.
    engine->shutdown();
    EXPECT_EQ(listener.ids, std::vector<std::uint32_t>{Engine::kMsgShutdown});
    EXPECT_EQ(listener.engineNameAtMessage, QvCore::String("test"));
    EXPECT_TRUE(engine->isShutDown());
    EXPECT_EQ(function.getVarnexEngine(), nullptr);
    QvCore::Variant result;
    QvCore::Error error;
    EXPECT_NE(function.getScriptObject()->call({}, {}, result, &error), 0);
    EXPECT_NE(engine->evaluate("1", {}, result, &error), 0);
    // Both failed calls share this error, so the check shows that an entry was left, not which
    // call left it.
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(EngineTest, ShutdownReleasesEveryLiveObjectTheScriptsHeld) {
    Held<TestItem> item(new TestItem());
    put("item", QvCore::Variant(item.object));
    // This makes a loop across the two sides: the scripts hold the item, and the item holds a
    // script function. Shutdown has to break it, so that only the test's own reference is left.
    run("var kept = [item, item]; item.value = function () {};");
    EXPECT_GT(item->getRefCount(), 1);
    engine->shutdown();
    EXPECT_EQ(item->getRefCount(), 1);
    // The stored function outlived its engine; clearing it touches nothing of the old heap.
    EXPECT_EQ(item->value.getVarnexEngine(), nullptr);
    item->value.clear();
}

TEST_F(EngineTest, LastErrorFollowsEachEvaluationAndCall) {
    QvCore::Variant result;
    QvCore::Error error;
    EXPECT_EQ(engine->evaluate("throw new TypeError('no')", {}, result, &error),
              QvCore::kErrScript);
    EXPECT_EQ(engine->getLastError(), QvCore::kErrScript);
    EXPECT_EQ(error.getText(), QvCore::String("TypeError: no"));
    EXPECT_EQ(engine->evaluate("6 * 7", {}, result, nullptr), 0);
    // A success resets the code to 0, so an earlier failure does not linger.
    EXPECT_EQ(engine->getLastError(), 0);
    EXPECT_EQ(result.getDouble(), 42);
}

TEST_F(EngineTest, FailuresSayWhereTheScriptThrew) {
    struct Case {
        const char* text;
        const char* message;
        int line;
    };
    const Case kCases[] = {
        {"\n\nundefinedName;", "ReferenceError: identifier 'undefinedName' undefined", 3},
        {"var x = 1;\nvar y = ;", "SyntaxError", 2},
        {"function f() {\n  throw new Error('deep');\n}\nf();", "Error: deep", 2},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        QvCore::Variant result;
        EXPECT_NE(engine->evaluate(c.text, {}, result, nullptr, "where.js"), 0);
        const QvScript::ScriptFailure& failure = engine->getLastFailure();
        // Searching backwards from position 0 can match only at the start, so this tests a prefix
        // and leaves the rest of the message open.
        EXPECT_EQ(failure.message.toUTF8().rfind(c.message, 0), 0u) << failure.message;
        EXPECT_EQ(failure.fileName, QvCore::String("where.js"));
        EXPECT_EQ(failure.line, c.line);
    }
}

TEST_F(EngineTest, EvaluateBindsThisAndCallPassesThisAndArguments) {
    QvCore::Variant self = run("({ name: 'self' })");
    QvCore::Variant result;
    ASSERT_EQ(engine->evaluate("this.name", self, result, nullptr), 0);
    EXPECT_EQ(result.toString(), QvCore::String("self"));
    QvCore::Variant join = run("(function (a, b) { return this.name + ':' + a + b; })");
    ASSERT_EQ(engine->call(join, self, {QvCore::Variant(1), QvCore::Variant("x")}, result, nullptr),
              0);
    EXPECT_EQ(result.toString(), QvCore::String("self:1x"));
    QvCore::Error error;
    // Calling something that is no function gives the same code twice, as the return value and in
    // the error.
    EXPECT_EQ(engine->call(QvCore::Variant(3), {}, {}, result, &error), QvCore::kErrNotAFunction);
    EXPECT_EQ(error.getCode(), QvCore::kErrNotAFunction);
}

TEST_F(EngineTest, HostFunctionCodesBecomeScriptExceptionsWithTheirText) {
    engine->defineFunction("refuse",
                           [](const QvCore::Array& args, QvCore::Variant&, QvCore::Error* error) {
                               // The entry supplies the text and the returned code makes the call
                               // fail. With 7 as the argument the script catches "Value 7 out of
                               // range" as message and 41 as number.
                               error->push(QvCore::kErrOutOfRange, args[0]);
                               return QvCore::kErrOutOfRange;
                           });
    QvCore::Variant caught =
        run("var r; try { refuse(7); } catch (e) { r = e.message + '|' + e.number; } r");
    EXPECT_EQ(caught.toString(), QvCore::String("Value 7 out of range|41"));
    // Uncaught, the code and entry reach the caller unchanged.
    QvCore::Variant result;
    QvCore::Error error;
    EXPECT_EQ(engine->evaluate("refuse('x')", {}, result, &error), QvCore::kErrOutOfRange);
    // Passing through the script adds no second entry for the exception.
    ASSERT_EQ(error.size(), 1u);
    EXPECT_EQ(error.getText(), QvCore::String("Value x out of range"));
}

} // namespace
} // namespace QvScriptTest
