// ScriptHandle.cpp: calls, member access and text of script objects from C++.
#include "qvscript/ScriptHandle.h"

#include "qvscript/EngineState.h"
#include "qvscript/ScriptText.h"
#include "qvscript/ValueBridge.h"

#include "qvcore/ErrorCodes.h"

namespace QvScript {

namespace {

// Lets C++ use a script object through a handle. Every operation first asks getState for the
// engine; without one it answers a code or the base class's text and leaves the heap alone.
// Property access and text conversion run inside the engine's protect, so that a script exception
// comes back as false instead of unwinding into the caller. Objects, names and values travel over
// Duktape's stack, which has to be balanced again once protect returns.
constexpr const char* kEngineGone = "the script engine has shut down";

} // namespace

ScriptHandle::ScriptHandle(std::shared_ptr<EngineLink> link, void* heapPointer, int slot,
                           QvCore::String className, bool callable)
    : mLink(std::move(link)), mHeapPointer(heapPointer), mSlot(slot),
      mClassName(std::move(className)), mCallable(callable) {}

ScriptHandle::~ScriptHandle() {
    // With the engine gone or closing there is nothing to unpin, so the pointer and slot are
    // simply dropped.
    if (EngineState* state = getState()) state->forgetHandle(mHeapPointer, mSlot);
}

EngineState* ScriptHandle::getState() const {
    // The link is shared, so it can be read after the state is gone. A closing engine counts as
    // gone too, which keeps handles from starting new work in it.
    EngineState* state = mLink->state;
    return state && !state->isClosing() ? state : nullptr;
}

QvScript::Engine* ScriptHandle::getVarnexEngine() const {
    EngineState* state = getState();
    return state ? &state->getEngine() : nullptr;
}

int ScriptHandle::call(const QvCore::Variant& thisValue, const QvCore::Array& args,
                       QvCore::Variant& result, QvCore::Error* error) {
    result.clear();
    if (!mCallable) return ScriptObject::call(thisValue, args, result, error);
    EngineState* state = getState();
    if (!state) {
        if (error) error->push(QvCore::kErrScript, kEngineGone);
        return QvCore::kErrScript;
    }
    return state->getEngine().call(QvCore::Variant(this), thisValue, args, result, error);
}

int ScriptHandle::get(const QvCore::String& name, QvCore::Variant& value, QvCore::Error* error) {
    value.clear();
    EngineState* state = getState();
    if (!state) return QvCore::kErrNotHandled;
    bool found = false;
    bool ok = state->protect([&](duk_context* ctx) {
        push(ctx);
        ScriptText::push(ctx, name);
        // Tells a missing member from one that holds undefined: the first answers kErrNotHandled,
        // the second 0. The test consumes the key, hence the second push before the read.
        found = duk_has_prop(ctx, -2);
        if (found) {
            ScriptText::push(ctx, name);
            duk_get_prop(ctx, -2);
            value = ValueBridge::get(ctx, *state, -1);
        }
    });
    if (!ok) return state->recordFailure(state->getContext(), error);
    duk_pop(state->getContext());
    return found ? 0 : QvCore::kErrNotHandled;
}

int ScriptHandle::put(const QvCore::String& name, const QvCore::Variant& value,
                      QvCore::Error* error) {
    EngineState* state = getState();
    if (!state) return QvCore::kErrReadOnly;
    bool ok = state->protect([&](duk_context* ctx) {
        push(ctx);
        ScriptText::push(ctx, name);
        ValueBridge::push(ctx, *state, value);
        // Takes key and value off the stack, leaving the object for the pop after protect.
        duk_put_prop(ctx, -3);
    });
    if (!ok) return state->recordFailure(state->getContext(), error);
    duk_pop(state->getContext());
    return 0;
}

void ScriptHandle::enumerate(std::vector<QvCore::String>& names) const {
    EngineState* state = getState();
    if (!state) return;
    // Collected apart, so that a failure halfway leaves the caller's list unchanged.
    std::vector<QvCore::String> found;
    bool ok = state->protect([&](duk_context* ctx) {
        push(ctx);
        duk_enum(ctx, -1, DUK_ENUM_OWN_PROPERTIES_ONLY);
        while (duk_next(ctx, -1, 0)) {
            found.push_back(ScriptText::get(ctx, -1));
            duk_pop(ctx);
        }
    });
    // Due on success and failure alike, unlike in get and put, which hand a failure to
    // recordFailure.
    duk_pop(state->getContext());
    if (ok) names.insert(names.end(), found.begin(), found.end());
}

QvCore::String ScriptHandle::toString() const {
    EngineState* state = getState();
    if (!state) return ScriptObject::toString();
    QvCore::String text;
    bool ok = state->protect([&](duk_context* ctx) {
        push(ctx);
        text = ScriptText::toText(ctx, -1);
    });
    duk_pop(state->getContext());
    return ok ? text : ScriptObject::toString();
}

} // namespace QvScript
