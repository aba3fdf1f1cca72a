// ToolkitFontTextFuzzer.cpp: text that a script hands to a started toolkit as a font description.
#include "FuzzText.h"

#include "core/Ostrel_Trelis.h"
#include "qvcore/Error.h"
#include "qvscript/Engine.h"
#include "qvscript/InvokeMethod.h"

#include <cstdlib>
#include <memory>

namespace {

// Every use must end as a value or a caught script error; anything else is a finding.
const char* const kUses = "if (typeof Trelis.newFont !== 'function') throw new Error('no toolkit');"
                          "[function () { return Trelis.newFont(text); },"
                          " function () { return Trelis.newFont(text, 9); },"
                          " function () { return Trelis.newFont({ family: text, size: 7 }); },"
                          " function () { return Trelis.newFont('Arial', text); }]"
                          ".forEach(function (use) { try { String(use()); } catch (e) {} });";

// The toolkit and its engine live for the whole run; the exit handler ends them in order, so
// that leak checks at exit see nothing of them.
struct Session {
    Session() {
        const Trelis::ApplicationEnvironment environment{nullptr, nullptr};
        const Trelis::ApplicationCallbackFunctions callbacks{
            nullptr, &QvScript::invokeScriptObjMethod, nullptr};
        trelis = new Trelis::Ostrel_Trelis(environment, callbacks);
        QvCore::Error error;
        if (trelis->start(&error) != 0) std::abort();
        engine = std::make_unique<QvScript::Engine>("fuzz", 64u << 20);
    }
    ~Session() {
        engine.reset();
        QvCore::Error error;
        trelis->exit(&error);
        trelis->release();
    }
    Trelis::Ostrel_Trelis* trelis;
    std::unique_ptr<QvScript::Engine> engine;
};

Session& session() {
    static Session* made = nullptr;
    if (!made) {
        made = new Session();
        std::atexit([] { delete made; });
    }
    return *made;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QvScript::Engine& engine = *session().engine;
    if (engine.putGlobal("text", QvCore::Variant(TrelisFuzz::textOf(data, size))) != 0)
        std::abort();
    QvCore::Error error;
    if (engine.execute(kUses, &error, "fuzz.js") != 0) std::abort();
    return 0;
}
