// Engine.h: a named script engine, one Duktape heap each, and the registry of live engines.
#pragma once

#include "qvcore/Array.h"
#include "qvcore/Broadcaster.h"
#include "qvcore/Error.h"
#include "qvcore/FourCC.h"
#include "qvcore/String.h"
#include "qvcore/Variant.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

namespace QvScript {

class EngineState;

// What the last evaluate or call of an engine ended with: code 0 means success. For a script
// exception, message is the exception's text form ("TypeError: ...") and fileName and line say
// where it was thrown (empty and 0 when the engine does not know).
struct ScriptFailure {
    int code = 0;
    QvCore::String message;
    QvCore::String fileName;
    int line = 0;
};

// Owned by whoever creates it (trelis-host, a test). Registers itself by name while it lives;
// shutdown (or the destructor) broadcasts 'enSh' to its listeners, releases every live object and
// script value it holds and destroys its heap. Script values handed out before stay valid C++
// objects, but no longer reach the engine (their getVarnexEngine answers null).
// Copying is deleted: listeners and values hold the engine by identity.
class Engine : public QvCore::Broadcaster {
public:
    static constexpr std::uint32_t kMsgShutdown = QvCore::fourCC("enSh");
    // Bytes one heap may hold; allocations beyond fail and end as script errors.
    static constexpr std::size_t kDefaultMemoryLimit = 512u << 20;

    // A function of the host: 0, or a code that becomes a script exception (with error's text).
    using HostFunction = std::function<int(const QvCore::Array& args, QvCore::Variant& result,
                                           QvCore::Error* error)>;

    explicit Engine(const QvCore::String& name, std::size_t memoryLimit = kDefaultMemoryLimit);
    ~Engine() override;
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // ---- Registry ----
    // The engine running the innermost script call or evaluation, or null outside scripts.
    static Engine* getCurrent();
    // The live engine of that name (the first made, when several share it); null for "" and for
    // a name no live engine has.
    static Engine* findEngine(const QvCore::String& name);
    // Changes whenever an engine is made, shuts down or goes away: what findEngine answered
    // holds while this stays the same.
    static std::uint64_t getRegistryGeneration();
    // Drops the global constructor of a class from every engine (the class was unregistered).
    static void invalidateClassAll(const QvCore::String& className);

    const QvCore::String& getName() const { return mName; }
    bool isShutDown() const { return mState == nullptr; }
    void shutdown();

    // ---- Running scripts ----
    // Compiles and runs text as a program, with `this` bound to thisObject (the global object
    // when undefined or null). fileName names the text in messages. 0 with the completion value,
    // or a code (see getLastFailure) that is also pushed onto error.
    int evaluate(const QvCore::String& text, const QvCore::Variant& thisObject,
                 QvCore::Variant& result, QvCore::Error* error,
                 const QvCore::String& fileName = QvCore::String());
    // Runs text as a program with the global object as `this`, for its effects only: the
    // completion value is not converted. 0, or a code as for evaluate.
    int execute(const QvCore::String& text, QvCore::Error* error,
                const QvCore::String& fileName = QvCore::String());
    // Calls a function value of this engine (or any other callable script value) with `this`
    // and arguments; 24 when the value cannot be called. The function value is read before
    // any script runs: what the function does may change or drop it.
    int call(const QvCore::Variant& function, const QvCore::Variant& thisObject,
             const QvCore::Array& args, QvCore::Variant& result, QvCore::Error* error);
    // The code of the last evaluate or call (0 when it succeeded), and how it failed.
    int getLastError() const { return mLastFailure.code; }
    const ScriptFailure& getLastFailure() const { return mLastFailure; }

    // ---- Globals for the host ----
    int defineFunction(const QvCore::String& name, HostFunction function);
    int putGlobal(const QvCore::String& name, const QvCore::Variant& value);
    int getGlobal(const QvCore::String& name, QvCore::Variant& value);
    // While a host function runs: the file and line of the script code that called it. False
    // when no script called (then both are left as they are).
    bool getCallerPosition(QvCore::String& fileName, int& line) const;

private:
    friend class EngineState;
    void unlink();
    // evaluate and execute; the completion value is converted into result unless it is null.
    int run(const QvCore::String& text, const QvCore::Variant& thisObject, QvCore::Variant* result,
            QvCore::Error* error, const QvCore::String& fileName);

    QvCore::String mName;
    std::unique_ptr<EngineState> mState;
    ScriptFailure mLastFailure;
    Engine* mNext = nullptr; // registry: a plain list, so that no global has a constructor
};

} // namespace QvScript
