// EngineState.cpp: the heap of an engine, its memory account, pins, handles and failures.
#include "qvscript/EngineState.h"

#include "qvscript/HeapBlockPool.h"
#include "qvscript/ScriptErrors.h"
#include "qvscript/ScriptHandle.h"
#include "qvscript/ScriptText.h"

#include "qvcore/ErrorCodes.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace QvScript {

namespace {

constexpr const char* kPinsKey = "qvPins";
Engine* gCurrent = nullptr;

// Each block carries its size in front, so that the account stays exact through reallocs.
struct alignas(std::max_align_t) BlockHeader {
    std::size_t size;
};

} // namespace

namespace detail {
void enterEngine(Engine* engine, Engine*& previous) {
    previous = gCurrent;
    gCurrent = engine;
}
void leaveEngine(Engine* previous) {
    gCurrent = previous;
}
} // namespace detail

Engine* Engine::getCurrent() {
    return gCurrent;
}

// ---- Memory account ----

// Small blocks come from the pool, larger ones from malloc; the size in the header tells which.
struct EngineState::Allocator {
    EngineState* state;
    std::size_t limit;
    std::size_t used = 0;
    HeapBlockPool pool;

    static void* allocate(void* udata, duk_size_t size) {
        return static_cast<Allocator*>(udata)->resize(nullptr, size);
    }
    static void* reallocate(void* udata, void* pointer, duk_size_t size) {
        return static_cast<Allocator*>(udata)->resize(pointer, size);
    }
    static void free(void* udata, void* pointer) {
        if (!pointer) return;
        auto* self = static_cast<Allocator*>(udata);
        auto* header = static_cast<BlockHeader*>(pointer) - 1;
        self->used -= header->size;
        self->release(header);
        self->state->getHostObjects().forgetFreed(pointer);
    }
    static std::size_t blockSize(std::size_t size) { return sizeof(BlockHeader) + size; }
    BlockHeader* obtain(std::size_t size) {
        const std::size_t bytes = blockSize(size);
        void* block = HeapBlockPool::isPooled(bytes) ? pool.take(bytes) : std::malloc(bytes);
        return static_cast<BlockHeader*>(block);
    }
    void release(BlockHeader* header) {
        const std::size_t bytes = blockSize(header->size);
        if (HeapBlockPool::isPooled(bytes))
            pool.give(header, bytes);
        else
            std::free(header);
    }
    // The block for size bytes in place of header's (null for none): the same one while the
    // room allows, else a new one with the contents copied. Null when memory runs out.
    BlockHeader* move(BlockHeader* header, std::size_t size) {
        if (!header) return obtain(size);
        const std::size_t oldBytes = blockSize(header->size);
        const std::size_t bytes = blockSize(size);
        const bool pooled = HeapBlockPool::isPooled(bytes);
        if (!pooled && !HeapBlockPool::isPooled(oldBytes))
            return static_cast<BlockHeader*>(std::realloc(header, bytes));
        if (pooled && HeapBlockPool::isPooled(oldBytes) && HeapBlockPool::sameRoom(oldBytes, bytes))
            return header;
        BlockHeader* moved = obtain(size);
        if (!moved) return nullptr;
        std::memcpy(moved, header, std::min(oldBytes, bytes));
        release(header);
        return moved;
    }
    void* resize(void* pointer, std::size_t size) {
        BlockHeader* header = pointer ? static_cast<BlockHeader*>(pointer) - 1 : nullptr;
        std::size_t old = header ? header->size : 0;
        if (size == 0) {
            free(this, pointer);
            return nullptr;
        }
        if (size > limit || used - old > limit - size) return nullptr; // Duktape throws
        BlockHeader* grown = move(header, size);
        if (!grown) return nullptr;
        grown->size = size;
        used = used - old + size;
        return grown + 1;
    }
    // Only an engine bug gets here: every script error is caught by a protected call.
    static void fatal(void*, const char* message) {
        std::fprintf(stderr, "script engine: fatal error: %s\n", message ? message : "");
        std::abort();
    }
};

// ---- Life ----

EngineState::EngineState(Engine& engine, std::size_t memoryLimit)
    : mEngine(engine), mLink(std::make_shared<EngineLink>()),
      mAllocator(std::make_unique<Allocator>()), mHostObjects(*this) {
    mAllocator->state = this;
    mAllocator->limit = memoryLimit;
    mContext = duk_create_heap(&Allocator::allocate, &Allocator::reallocate, &Allocator::free,
                               mAllocator.get(), &Allocator::fatal);
    if (!mContext) throw std::bad_alloc();
    mLink->state = this;
    bool ok = protect([this](duk_context* ctx) {
        duk_push_global_stash(ctx);
        duk_push_array(ctx);
        mPins = duk_get_heapptr(ctx, -1); // the stash holds it for the heap's life
        duk_put_prop_string(ctx, -2, kPinsKey);
        duk_pop(ctx);
        // The engine's own internals (coroutines, finalizers, heap access) stay out of reach.
        duk_push_global_object(ctx);
        duk_del_prop_string(ctx, -1, "Duktape");
        // Class names come from the original Object.prototype.toString, whatever scripts do.
        duk_get_prop_string(ctx, -1, "Object");
        duk_get_prop_string(ctx, -1, "prototype");
        duk_get_prop_string(ctx, -1, "toString");
        mClassOfSlot = pin(ctx, -1);
        duk_pop_n(ctx, 4);
        mHostObjects.install(ctx);
    });
    duk_pop(mContext);
    if (!ok) {
        mLink->state = nullptr;
        duk_destroy_heap(mContext);
        throw std::bad_alloc();
    }
}

EngineState::~EngineState() {
    close();
    duk_destroy_heap(mContext);
    mHostObjects.releaseAll(); // what finalizers of the last round left
}

void EngineState::close() {
    if (mClosing) return;
    mClosing = true;
    mLink->state = nullptr;
    mHostObjects.releaseAll();
    mHandles.clear(); // handles outlive the heap; they no longer reach it
}

EngineState& EngineState::of(duk_context* ctx) {
    duk_memory_functions functions;
    duk_get_memory_functions(ctx, &functions);
    return *static_cast<Allocator*>(functions.udata)->state;
}

EngineState& EngineState::atHostCall(duk_context* ctx) {
    EngineState& state = of(ctx);
    state.mHostObjects.releasePending();
    return state;
}

// ---- Pins ----

int EngineState::pin(duk_context* ctx, duk_idx_t idx) {
    idx = duk_normalize_index(ctx, idx);
    const int slot = mFreeSlots.empty() ? mNextSlot : mFreeSlots.back();
    duk_push_heapptr(ctx, mPins);
    duk_dup(ctx, idx);
    duk_put_prop_index(ctx, -2, static_cast<duk_uarridx_t>(slot));
    duk_pop(ctx);
    // Taken only now: a store that failed for lack of memory leaves the slot free.
    if (mFreeSlots.empty())
        ++mNextSlot;
    else
        mFreeSlots.pop_back();
    return slot;
}

void EngineState::pushPinned(duk_context* ctx, int slot) {
    duk_push_heapptr(ctx, mPins);
    duk_get_prop_index(ctx, -1, static_cast<duk_uarridx_t>(slot));
    duk_remove(ctx, -2);
}

void EngineState::unpin(int slot) {
    if (mClosing || slot < 0) return;
    protect([this, slot](duk_context* ctx) {
        duk_push_heapptr(ctx, mPins);
        duk_push_undefined(ctx);
        duk_put_prop_index(ctx, -2, static_cast<duk_uarridx_t>(slot));
    });
    duk_pop(mContext);
    mFreeSlots.push_back(slot);
}

// ---- Handles ----

ScriptHandle* EngineState::handleFor(duk_context* ctx, duk_idx_t idx) {
    idx = duk_normalize_index(ctx, idx);
    void* pointer = duk_get_heapptr(ctx, idx);
    auto found = mHandles.find(pointer);
    if (found != mHandles.end()) {
        found->second->addRef();
        return found->second;
    }
    bool callable = duk_is_callable(ctx, idx);
    QvCore::String className("Function");
    if (!callable) {
        // "[object Date]" gives "Date".
        pushPinned(ctx, mClassOfSlot);
        duk_dup(ctx, idx);
        duk_call_method(ctx, 0);
        QvCore::String text = ScriptText::get(ctx, -1);
        duk_pop(ctx);
        className = text.substr(8, text.length() - 9);
    }
    int slot = pin(ctx, idx);
    auto* handle = new ScriptHandle(mLink, pointer, slot, className, callable);
    mHandles.emplace(pointer, handle);
    return handle;
}

void EngineState::forgetHandle(void* heapPointer, int slot) {
    mHandles.erase(heapPointer);
    unpin(slot);
}

// ---- Failures ----

int EngineState::recordFailure(duk_context* ctx, QvCore::Error* error) {
    duk_idx_t thrown = duk_get_top_index(ctx);
    ScriptFailure failure;
    QvCore::Error::Entry entry;
    bool described =
        protect([&](duk_context* inner) { ScriptErrors::describe(inner, thrown, failure, entry); });
    duk_pop_2(ctx);
    if (!described) {
        failure = ScriptFailure();
        failure.message = "uncaught exception (its text could not be read)";
        entry = QvCore::Error::Entry();
        entry.code = QvCore::kErrScript;
        entry.hasValue = true;
        entry.value = failure.message;
        failure.code = entry.code;
    }
    mEngine.mLastFailure = failure;
    if (error) error->push(entry);
    return failure.code;
}

Engine::HostFunction* EngineState::keepHostFunction(Engine::HostFunction function) {
    mHostFunctions.push_back(std::make_unique<Engine::HostFunction>(std::move(function)));
    return mHostFunctions.back().get();
}

void EngineState::syncClasses(duk_context* ctx) {
    mHostObjects.syncClasses(ctx);
}

} // namespace QvScript
