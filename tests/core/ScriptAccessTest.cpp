// ScriptAccessTest.cpp: a script engine sees the started toolkit's global object, as trelis-host
// runs scripts.
#include "EntryObjectFixture.h"

#include "qvcore/Error.h"
#include "qvscript/Engine.h"
#include "qvscript/InvokeMethod.h"

namespace Trelis {

namespace {

class ScriptAccess : public EntryObjectFixture {
protected:
    // Evaluates the text in a new engine and answers its result as text.
    QvCore::String evaluate(const char* text) {
        QvScript::Engine engine("core");
        QvCore::Variant result;
        QvCore::Error error;
        EXPECT_EQ(engine.evaluate(text, QvCore::Variant(), result, &error, "test.js"), 0)
            << error.getText().toUTF8();
        return result.toString();
    }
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
    QvScript::Engine engine("core");
    QvCore::Variant object;
    ASSERT_EQ(engine.evaluate("({twice: function (n) { return 2 * n; }})", QvCore::Variant(),
                              object, nullptr, "test.js"),
              0);
    QvCore::Variant result;
    const QvCore::Array arguments{QvCore::Variant(21)};
    EXPECT_EQ(TrelisBase::callInvokeScriptObjMethod(&object, "twice", &arguments, &result, nullptr),
              0);
    EXPECT_EQ(result.getDouble(), 42);
}

} // namespace Trelis
