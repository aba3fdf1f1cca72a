// Engine.cpp: the registry of engines, running text and functions, and the host's globals.
#include "qvscript/Engine.h"

#include "qvscript/EngineState.h"
#include "qvscript/ScriptErrors.h"
#include "qvscript/ScriptHandle.h"
#include "qvscript/ScriptText.h"
#include "qvscript/ValueBridge.h"

#include "qvcore/ErrorCodes.h"

namespace QvScript {

namespace {

Engine* gFirstEngine = nullptr;
std::uint64_t gRegistryGeneration = 1;

constexpr const char* kShutDown = "the script engine has shut down";
constexpr const char* kHostFunctionKey = DUK_HIDDEN_SYMBOL("qvHostFunction");

int refuse(QvCore::Error* error, ScriptFailure& failure) {
    failure = ScriptFailure();
    failure.code = QvCore::kErrScript;
    failure.message = kShutDown;
    if (error) error->push(QvCore::kErrScript, kShutDown);
    return failure.code;
}

// A host function: the engine keeps the C++ callable, the script function points to it.
duk_ret_t callHostFunction(duk_context* ctx) {
    EngineState& state = EngineState::atHostCall(ctx);
    duk_idx_t count = duk_get_top(ctx);
    duk_push_current_function(ctx);
    duk_get_prop_string(ctx, -1, kHostFunctionKey);
    auto* function = static_cast<Engine::HostFunction*>(duk_get_pointer(ctx, -1));
    duk_pop_2(ctx);
    QvCore::Array args = ValueBridge::getArguments(ctx, state, 0, count);
    QvCore::Variant result;
    QvCore::Error error;
    int code = (*function)(args, result, &error);
    if (code != 0) ScriptErrors::throwCode(ctx, code, error, QvCore::String());
    ValueBridge::push(ctx, state, result);
    return 1;
}

} // namespace

// ---- Registry ----

Engine::Engine(const QvCore::String& name, std::size_t memoryLimit) : mName(name) {
    mState = std::make_unique<EngineState>(*this, memoryLimit);
    Engine** last = &gFirstEngine;
    while (*last)
        last = &(*last)->mNext;
    *last = this;
    ++gRegistryGeneration;
}

Engine::~Engine() {
    shutdown();
    unlink();
}

void Engine::unlink() {
    for (Engine** link = &gFirstEngine; *link; link = &(*link)->mNext) {
        if (*link == this) {
            *link = mNext;
            ++gRegistryGeneration;
            return;
        }
    }
}

Engine* Engine::findEngine(const QvCore::String& name) {
    if (name.isEmpty()) return nullptr;
    for (Engine* engine = gFirstEngine; engine; engine = engine->mNext)
        if (engine->mState && engine->mName == name) return engine;
    return nullptr;
}

std::uint64_t Engine::getRegistryGeneration() {
    return gRegistryGeneration;
}

void Engine::invalidateClassAll(const QvCore::String& className) {
    for (Engine* engine = gFirstEngine; engine; engine = engine->mNext) {
        EngineState* state = engine->mState.get();
        if (!state) continue;
        state->protect(
            [&](duk_context* ctx) { state->getHostObjects().dropClass(ctx, className); });
        duk_pop(state->getContext());
    }
}

void Engine::shutdown() {
    if (!mState) return;
    // Listeners (event records) drop their functions while the engine can still answer.
    broadcast(kMsgShutdown);
    mState->close();
    mState.reset();
    ++gRegistryGeneration;
}

// ---- Running scripts ----

int Engine::evaluate(const QvCore::String& text, const QvCore::Variant& thisObject,
                     QvCore::Variant& result, QvCore::Error* error,
                     const QvCore::String& fileName) {
    result.clear();
    return run(text, thisObject, &result, error, fileName);
}

int Engine::execute(const QvCore::String& text, QvCore::Error* error,
                    const QvCore::String& fileName) {
    return run(text, QvCore::Variant(), nullptr, error, fileName);
}

int Engine::run(const QvCore::String& text, const QvCore::Variant& thisObject,
                QvCore::Variant* result, QvCore::Error* error, const QvCore::String& fileName) {
    if (!mState) return refuse(error, mLastFailure);
    EngineState& state = *mState;
    bool ok = state.protect([&](duk_context* ctx) {
        state.syncClasses(ctx);
        ScriptText::push(ctx, text);
        ScriptText::push(ctx, fileName.isEmpty() ? QvCore::String("eval") : fileName);
        duk_compile(ctx, 0);
        if (thisObject.isUndefined() || thisObject.isNull())
            duk_push_global_object(ctx);
        else
            ValueBridge::push(ctx, state, thisObject);
        duk_call_method(ctx, 0);
        if (result) *result = ValueBridge::get(ctx, state, -1);
    });
    if (!ok) return state.recordFailure(state.getContext(), error);
    duk_pop(state.getContext());
    state.recordSuccess();
    return 0;
}

int Engine::call(const QvCore::Variant& function, const QvCore::Variant& thisObject,
                 const QvCore::Array& args, QvCore::Variant& result, QvCore::Error* error) {
    result.clear();
    if (!mState) return refuse(error, mLastFailure);
    QvCore::ScriptObject* object = function.getScriptObject();
    if (!object || !object->isCallable()) {
        mLastFailure = ScriptFailure();
        mLastFailure.code = QvCore::kErrNotAFunction;
        mLastFailure.message = function.toString() + " is not a function";
        if (error) error->push(QvCore::kErrNotAFunction, function);
        return mLastFailure.code;
    }
    EngineState& state = *mState;
    auto* handle = dynamic_cast<ScriptHandle*>(object);
    if (!handle || handle->getState() != &state) {
        // A function of another engine or of C++ runs where it belongs, held while it runs:
        // the caller's value may be dropped by what the function does.
        const QvCore::Variant keep(function);
        int code = object->call(thisObject, args, result, error);
        mLastFailure = ScriptFailure();
        mLastFailure.code = code;
        return code;
    }
    bool ok = state.protect([&](duk_context* ctx) {
        state.syncClasses(ctx);
        handle->push(ctx);
        ValueBridge::push(ctx, state, thisObject);
        ValueBridge::pushArguments(ctx, state, args);
        duk_call_method(ctx, args.length());
        result = ValueBridge::get(ctx, state, -1);
    });
    if (!ok) return state.recordFailure(state.getContext(), error);
    duk_pop(state.getContext());
    state.recordSuccess();
    return 0;
}

// ---- Globals for the host ----

int Engine::defineFunction(const QvCore::String& name, HostFunction function) {
    if (!mState) return refuse(nullptr, mLastFailure);
    EngineState& state = *mState;
    bool ok = state.protect([&](duk_context* ctx) {
        duk_push_c_function(ctx, &callHostFunction, DUK_VARARGS);
        auto* stored = state.keepHostFunction(std::move(function));
        duk_push_pointer(ctx, stored);
        duk_put_prop_string(ctx, -2, kHostFunctionKey);
        duk_push_global_object(ctx);
        ScriptText::push(ctx, name);
        duk_dup(ctx, -3);
        duk_put_prop(ctx, -3);
        duk_pop(ctx);
    });
    duk_pop(state.getContext());
    return ok ? 0 : QvCore::kErrGeneral;
}

int Engine::putGlobal(const QvCore::String& name, const QvCore::Variant& value) {
    if (!mState) return refuse(nullptr, mLastFailure);
    EngineState& state = *mState;
    bool ok = state.protect([&](duk_context* ctx) {
        duk_push_global_object(ctx);
        ScriptText::push(ctx, name);
        ValueBridge::push(ctx, state, value);
        duk_put_prop(ctx, -3);
    });
    if (!ok) return state.recordFailure(state.getContext(), nullptr);
    duk_pop(state.getContext());
    return 0;
}

int Engine::getGlobal(const QvCore::String& name, QvCore::Variant& value) {
    value.clear();
    if (!mState) return refuse(nullptr, mLastFailure);
    EngineState& state = *mState;
    bool ok = state.protect([&](duk_context* ctx) {
        duk_push_global_object(ctx);
        ScriptText::push(ctx, name);
        duk_get_prop(ctx, -2);
        value = ValueBridge::get(ctx, state, -1);
    });
    if (!ok) return state.recordFailure(state.getContext(), nullptr);
    duk_pop(state.getContext());
    return 0;
}

bool Engine::getCallerPosition(QvCore::String& fileName, int& line) const {
    if (!mState || getCurrent() != this) return false;
    EngineState& state = *mState;
    bool found = false;
    bool ok = state.protect([&](duk_context* ctx) {
        // Level -1 is the host function itself; its caller is one below.
        duk_inspect_callstack_entry(ctx, -2);
        if (!duk_is_object(ctx, -1)) return;
        duk_get_prop_string(ctx, -1, "lineNumber");
        int number = duk_get_int(ctx, -1);
        duk_get_prop_string(ctx, -2, "function");
        duk_get_prop_string(ctx, -1, "fileName");
        if (duk_is_string(ctx, -1) && number > 0) {
            fileName = ScriptText::get(ctx, -1);
            line = number;
            found = true;
        }
    });
    duk_pop(state.getContext());
    return ok && found;
}

} // namespace QvScript
