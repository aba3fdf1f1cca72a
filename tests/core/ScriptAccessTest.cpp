// ScriptAccessTest.cpp: a script engine sees the started toolkit's global object, as trelis-host
// runs scripts.
#include "support/EntryObjectFixture.h"

#include "qvcore/Error.h"
#include "qvscript/Engine.h"
#include "qvscript/InvokeMethod.h"
#include "win32/Keyboard.h"

#include <memory>

namespace Trelis {

namespace {

class ScriptAccess : public EntryObjectFixture {
protected:
    // Evaluates the text in the test's engine and answers its result as text.
    QvCore::String evaluate(const char* text) {
        QvCore::Variant result;
        QvCore::Error error;
        EXPECT_EQ(engine->evaluate(text, QvCore::Variant(), result, &error, "test.js"), 0)
            << error.getText().toUTF8();
        return result.toString();
    }

    // The engine goes first, so that the objects its script holds are released before the
    // fixture checks that none is left.
    void TearDown() override {
        engine.reset();
        EntryObjectFixture::TearDown();
    }

    std::unique_ptr<QvScript::Engine> engine = std::make_unique<QvScript::Engine>("core");
};

} // namespace

TEST_F(ScriptAccess, ScriptsReadThePlatformVersionsAndName) {
    ApplicationCallbackFunctions callbacks{nullptr, QvScript::invokeScriptObjMethod, nullptr};
    ASSERT_EQ(makeTrelis(callbacks).start(nullptr), 0);
    EXPECT_EQ(evaluate("[Trelis.version, Trelis.coreVersion, Trelis.frameworkName].join(' ')"),
              "6.1.8 6.2.2 Ostrel");
    EXPECT_EQ(evaluate("typeof Trelis.environment"), "object");
}

TEST_F(ScriptAccess, ScriptsReachPlainObjectMethodsThroughTheHostCallback) {
    ApplicationCallbackFunctions callbacks{nullptr, QvScript::invokeScriptObjMethod, nullptr};
    ASSERT_EQ(makeTrelis(callbacks).start(nullptr), 0);
    QvCore::Variant object;
    ASSERT_EQ(engine->evaluate("({twice: function (n) { return 2 * n; }})", QvCore::Variant(),
                               object, nullptr, "test.js"),
              0);
    QvCore::Variant result;
    const QvCore::Array arguments{QvCore::Variant(21)};
    EXPECT_EQ(TrelisBase::callInvokeScriptObjMethod(&object, "twice", &arguments, &result, nullptr),
              0);
    EXPECT_EQ(result.getDouble(), 42);
}

TEST_F(ScriptAccess, KeyboardStateIsASnapshotOfTheKeysHeld) {
    startTrelis();
    win32sim::SetKeyPressed(VK_SHIFT, true);
    win32sim::SetKeyPressed('A', true);
    EXPECT_EQ(evaluate("var first = Trelis.environment.keyboardState;"
                       "[first.keyName, first.shiftKey, first.ctrlKey].join(' ')"),
              "A true false");
    win32sim::SetKeyPressed('A', false);
    win32sim::SetKeyPressed(VK_SHIFT, false);
    EXPECT_EQ(evaluate("var second = Trelis.environment.keyboardState;"
                       "[first.keyName, first.shiftKey, second.shiftKey, first === second]"
                       ".join(' ')"),
              "A true false false");
    EXPECT_EQ(evaluate("Trelis.environment === Trelis.environment"), "false");
    EXPECT_EQ(evaluate("Trelis.environment.textDirection"), "0");
}

} // namespace Trelis
