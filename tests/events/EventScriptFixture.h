// EventScriptFixture.h: a script engine with a three-level tree of event targets (window > group
// > button) and the `events` object as globals, for dispatch scenarios written as scripts.
#pragma once

#include "qvcore/LiveObject.h"
#include "qvscript/Engine.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>

namespace Trelis {

// A node of the test tree: an event target whose 'prnt' answers its parent (held counted), or
// undefined at the top. Created with one reference for the creator.
class TestEventNode : public QvCore::LiveObject {
public:
    // How the node's handler requests or parent reads fail: not at all, with a std::exception,
    // or with the toolkit's RuntimeError (which is no std::exception).
    enum class Failure { kNone, kStdException, kRuntimeError };

    TestEventNode(const char* name, TestEventNode* parent);
    ~TestEventNode() override;

    using QvCore::LiveObject::get;
    int get(std::uint32_t id, QvCore::Variant& value, QvCore::Error* error = nullptr) override;
    QvCore::String toString() const override { return mName; }

    // Points the parent somewhere else (null: none); for paths that change or loop.
    void setParent(QvCore::LiveObject* parent);
    // The handler the node hands out when dispatch asks for a missing one ('evGF'); undefined:
    // the node answers that it has none.
    void setSuppliedHandler(const QvCore::Variant& handler) { mSuppliedHandler = handler; }
    int getHandlerRequests() const { return mHandlerRequests; }
    void failHandlerRequests(Failure failure) { mHandlerRequestFailure = failure; }
    void failParentReads(Failure failure) { mParentReadFailure = failure; }
    bool notify(QvCore::DataMessage& message) override;

private:
    QvCore::Variant mSuppliedHandler;
    int mHandlerRequests = 0;
    Failure mHandlerRequestFailure = Failure::kNone;
    Failure mParentReadFailure = Failure::kNone;
    QvCore::String mName;
    QvCore::LiveObject* mParent; // counted
};

// One row of a table of script expressions and the text form each must give.
struct ScriptCase {
    const char* script;
    const char* expected;
};

// The main script engine of a test, with the `events` object, a `log` array, `logger(text)`
// (a listener that logs text) and `make(type, bubbles, cancelable)` (a new "Event") as globals.
class TestScript {
protected:
    void startEngine();
    void stopEngine() { mEngine.reset(); }
    void putGlobal(const char* name, QvCore::LiveObject* object);

    // Runs script text in the main engine; the test fails on a script error.
    QvCore::Variant run(const char* text);
    // Runs script text that is expected to fail; answers its code.
    int runFailing(const char* text);
    // Runs each row and compares the text form of its result.
    template <std::size_t N> void expectResults(const ScriptCase (&cases)[N]) {
        for (const ScriptCase& c : cases) {
            SCOPED_TRACE(c.script);
            EXPECT_EQ(run(c.script).toString().toUTF8(), c.expected);
        }
    }
    // The text of the global `log` array joined by spaces.
    std::string log();

    std::unique_ptr<QvScript::Engine> mEngine;
};

// Every event object and event target and their shared components are gone.
void expectNoLiveEventObjects();

// The test tree of TestEventNodes, window > group > button, as globals of the main engine.
class EventScriptFixture : public ::testing::Test, protected TestScript {
protected:
    void SetUp() override;
    void TearDown() override;

    TestEventNode* mWindow = nullptr;
    TestEventNode* mGroup = nullptr;
    TestEventNode* mButton = nullptr;
};

} // namespace Trelis
