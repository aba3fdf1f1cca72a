// EngineState.h: what an engine keeps besides its name and last failure: the Duktape heap, its
// memory account, the values it pins, its script-value handles and its host objects.
#pragma once

#include "qvscript/Engine.h"
#include "qvscript/HostObjects.h"

#include "duktape.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace QvScript {

class ScriptHandle;

// What handles hold on to: the engine's state while it lives, null after shutdown.
struct EngineLink {
    EngineState* state = nullptr;
};

// Owned by its Engine from construction to shutdown. Every Duktape call that can throw runs
// inside protect(), so a script error never unwinds past a caller of the engine.
class EngineState {
public:
    EngineState(Engine& engine, std::size_t memoryLimit);
    ~EngineState();
    EngineState(const EngineState&) = delete;
    EngineState& operator=(const EngineState&) = delete;

    Engine& getEngine() const { return mEngine; }
    duk_context* getContext() const { return mContext; }
    HostObjects& getHostObjects() { return mHostObjects; }
    bool isClosing() const { return mClosing; }
    // The state of the engine whose heap a Duktape context belongs to.
    static EngineState& of(duk_context* ctx);
    // The same at the start of a host call from the script, after letting go of the live
    // objects that collection freed meanwhile: a long script loop does not hoard them.
    static EngineState& atHostCall(duk_context* ctx);

    // Runs body(ctx) as a protected call that leaves one value on the stack top: what body left
    // there on success, the thrown value on failure. Answers whether body succeeded. The engine
    // counts as current while body runs.
    template <class Body> bool protect(Body&& body);

    // ---- Pinned values (kept alive for C++) ----
    int pin(duk_context* ctx, duk_idx_t idx);
    void pushPinned(duk_context* ctx, int slot);
    void unpin(int slot);

    // ---- Script-value handles: one per script object, so that identity is the handle's ----
    ScriptHandle* handleFor(duk_context* ctx, duk_idx_t idx); // the caller gets one reference
    void forgetHandle(void* heapPointer, int slot);

    // ---- Outcome of an entry point ----
    // Turns the thrown value at the stack top into the engine's last failure and an error entry.
    int recordFailure(duk_context* ctx, QvCore::Error* error);
    void recordSuccess() { mEngine.mLastFailure = ScriptFailure(); }

    // Keeps a host function for the engine's life; the script function points to it.
    Engine::HostFunction* keepHostFunction(Engine::HostFunction function);

    // Brings the global constructors up to date with the runtime's factories.
    void syncClasses(duk_context* ctx);

    // Prepares shutdown: releases what C++ objects the heap holds; then the destructor destroys
    // the heap.
    void close();

private:
    Engine& mEngine;
    std::shared_ptr<EngineLink> mLink;
    struct Allocator;
    std::unique_ptr<Allocator> mAllocator;
    duk_context* mContext = nullptr;
    void* mPins = nullptr; // the array of pinned values, held by the global stash
    std::vector<int> mFreeSlots;
    int mNextSlot = 0;
    int mClassOfSlot = -1; // Object.prototype.toString
    std::unordered_map<void*, ScriptHandle*> mHandles;
    HostObjects mHostObjects;
    std::vector<std::unique_ptr<Engine::HostFunction>> mHostFunctions;
    bool mClosing = false;
};

namespace detail {
void enterEngine(Engine* engine, Engine*& previous);
void leaveEngine(Engine* previous);
} // namespace detail

template <class Body> bool EngineState::protect(Body&& body) {
    struct Call {
        Body* body;
        static duk_ret_t run(duk_context* ctx, void* udata) {
            duk_idx_t base = duk_get_top(ctx);
            (*static_cast<Call*>(udata)->body)(ctx);
            if (duk_get_top(ctx) <= base) duk_push_undefined(ctx);
            return 1;
        }
    } call{&body};
    Engine* previous = nullptr;
    detail::enterEngine(&mEngine, previous);
    duk_int_t rc = duk_safe_call(mContext, &Call::run, &call, 0, 1);
    detail::leaveEngine(previous);
    mHostObjects.releasePending();
    return rc == DUK_EXEC_SUCCESS;
}

} // namespace QvScript
