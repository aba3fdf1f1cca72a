// ScriptRun.cpp: script text run in a test's engine.
#include "support/ScriptRun.h"

#include "model/ElementBase.h"
#include "qvcore/Error.h"
#include "qvcore/String.h"
#include "qvscript/Engine.h"

#include <gtest/gtest.h>

namespace Trelis {

// Evaluates script text and returns its value; a nonzero code is recorded as a non-fatal failure,
// so callers continue with whatever result holds.
QvCore::Variant runScript(QvScript::Engine& engine, const std::string& text) {
    QvCore::Variant result;
    QvCore::Error error;
    EXPECT_EQ(engine.evaluate(QvCore::String(text.c_str()), QvCore::Variant(), result, &error), 0)
        << text << "\n"
        << engine.getLastFailure().message.toUTF8();
    return result;
}

// The Variant holding the object is gone on return, so something else, such as a parent, must keep
// the element alive.
ElementBase* elementFromScript(QvScript::Engine& engine, const std::string& expression) {
    return dynamic_cast<ElementBase*>(runScript(engine, expression).getLiveObject());
}

} // namespace Trelis
