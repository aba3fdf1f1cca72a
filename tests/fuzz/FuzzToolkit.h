// FuzzToolkit.h: a toolkit started once for a whole fuzz run, with a script engine inside it.
#pragma once

#include "core/Ostrel_Trelis.h"
#include "qvcore/Error.h"
#include "qvscript/Engine.h"
#include "qvscript/InvokeMethod.h"

#include <cstdlib>
#include <memory>

namespace TrelisFuzz {

// Lives for the whole run; the exit handler ends the engine and then the toolkit, so that leak
// checks at exit see nothing of them.
class ToolkitSession {
public:
    static QvScript::Engine& engine() {
        static ToolkitSession* made = nullptr;
        if (!made) {
            made = new ToolkitSession();
            std::atexit([] { delete made; });
        }
        return *made->mEngine;
    }

private:
    ToolkitSession() {
        const Trelis::ApplicationEnvironment environment{nullptr, nullptr};
        const Trelis::ApplicationCallbackFunctions callbacks{
            nullptr, &QvScript::invokeScriptObjMethod, nullptr};
        mTrelis = new Trelis::Ostrel_Trelis(environment, callbacks);
        QvCore::Error error;
        if (mTrelis->start(&error) != 0) std::abort();
        mEngine = std::make_unique<QvScript::Engine>("fuzz", 64u << 20);
    }
    ~ToolkitSession() {
        mEngine.reset();
        QvCore::Error error;
        mTrelis->exit(&error);
        mTrelis->release();
    }

    Trelis::Ostrel_Trelis* mTrelis; // the first reference
    std::unique_ptr<QvScript::Engine> mEngine;
};

// Hands text to the script as the global `text`, then runs uses, which must end well (a script
// error inside a use is for the use to catch).
inline void runWithText(const QvCore::String& text, const char* uses) {
    QvScript::Engine& engine = ToolkitSession::engine();
    if (engine.putGlobal("text", QvCore::Variant(text)) != 0) std::abort();
    QvCore::Error error;
    if (engine.execute(uses, &error, "fuzz.js") != 0) std::abort();
}

} // namespace TrelisFuzz
