// HostObjects.h: live objects, registered classes and foreign callables as script objects.
#pragma once

#include "qvscript/ScriptMembers.h"

#include "qvcore/Array.h"
#include "qvcore/LiveObject.h"
#include "qvcore/ScriptObject.h"
#include "qvcore/String.h"

#include "duktape.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace QvScript {

class EngineState;

// One host object of an engine. An instance stands for a live object and holds a counted
// reference to it; a class stands for the factory of a class name (looked up at each use); a
// foreign callable is a function of another engine or of C++ and holds a reference to it.
struct HostRecord {
    enum class Kind { Instance, Class, Foreign };
    Kind kind;
    QvCore::LiveObject* object = nullptr;    // Instance
    QvCore::String className;                // Class
    QvCore::ScriptObject* foreign = nullptr; // Foreign
    // Instance and Class: the proxy target; Foreign: the wrapper function. An instance's or a
    // foreign callable's record ends when the heap frees this object or its proxy.
    void* heapObject = nullptr;
    void* proxy = nullptr; // Instance and Class: the proxy scripts hold
    int pinSlot = -1;      // Class: the pinned constructor
};

// Owned by the engine's state. Script objects that stand for live objects are proxies whose
// traps route member access to the live object by name. While a live object's proxy is
// reachable from scripts it stays the same proxy: the proxy and its target refer to each other,
// and the engine finds the proxy by the live object. The record ends when the heap frees the
// target or the proxy (the engine's allocator reports every free), not through a finalizer:
// Duktape skips a finalizer whose call fails for lack of memory, and frees the object anyway.
// The live object is released soon after, at the next safe point. Records are found by the heap
// pointer of the script object (target or proxy), and member names by the heap pointer of the
// script's key string, so that a member access decodes and hashes no hidden key and converts no
// known name.
class HostObjects {
public:
    // Proxy pairs are cycles, which only the mark-and-sweep collector frees; it runs whenever the
    // count of wrapped live objects doubled since the last run, from this count on.
    static constexpr std::size_t kFirstCollection = 256;
    // Key strings whose names are kept at most; beyond, further keys are converted at each use.
    static constexpr std::size_t kKeyNameLimit = 4096;

    explicit HostObjects(EngineState& state) : mState(state) {}
    ~HostObjects();
    HostObjects(const HostObjects&) = delete;
    HostObjects& operator=(const HostObjects&) = delete;

    // Creates the shared handlers and prototypes; run once, protected, when the heap is new.
    void install(duk_context* ctx);

    // Pushes the script object of a live object (the same one while it is reachable).
    void pushLiveObject(duk_context* ctx, QvCore::LiveObject* object);
    // Pushes a callable for a function that is not this engine's.
    void pushForeign(duk_context* ctx, QvCore::ScriptObject* function);
    // The live object a script value at idx stands for, or null.
    QvCore::LiveObject* toLiveObject(duk_context* ctx, duk_idx_t idx);

    // Defines a global constructor for every registered class not yet defined, and drops those
    // whose class went away (also when asked through dropClass).
    void syncClasses(duk_context* ctx);
    void dropClass(duk_context* ctx, const QvCore::String& className);

    // The heap freed the object at pointer: ends the record it belonged to, or forgets the name
    // of a key string. Runs inside Duktape's allocations, so it only does bookkeeping;
    // releasePending lets go of the live object.
    void forgetFreed(void* pointer);
    // Releases what freed records let go of since the last call. The engine calls this where no
    // Duktape allocation runs: when a protected call has returned and when a host call begins.
    void releasePending() {
        if (!mPendingObjects.empty() || !mPendingForeign.empty()) releaseEachPending();
    }
    // Deletes the members scripts added to live objects, then releases every live object and
    // foreign function held; records stay known but inert.
    void releaseAll();

private:
    static duk_ret_t trapGet(duk_context* ctx);
    static duk_ret_t trapSet(duk_context* ctx);
    static duk_ret_t trapHas(duk_context* ctx);
    static duk_ret_t trapDelete(duk_context* ctx);
    static duk_ret_t trapOwnKeys(duk_context* ctx);
    static duk_ret_t callMethod(duk_context* ctx);
    static duk_ret_t construct(duk_context* ctx);
    static duk_ret_t callForeign(duk_context* ctx);
    static duk_ret_t liveToString(duk_context* ctx);

    void releaseEachPending();
    HostRecord* recordAt(duk_context* ctx, duk_idx_t idx); // validated, or null
    // The name of the key string at idx: kept per string while the heap holds it, else
    // converted into spare.
    const QvCore::String& keyName(duk_context* ctx, duk_idx_t idx, QvCore::String& spare);
    // The name keyName gave last, when key is that same string; else null.
    const QvCore::String* lastKeyName(void* key) const {
        return key && key == mLastKey ? mLastKeyName : nullptr;
    }
    HostRecord* requireRecord(duk_context* ctx, duk_idx_t idx);
    enum class Validity { Required, Any };
    // The live object a record stands for; throws when it is gone or (unless Any) invalid.
    QvCore::LiveObject* resolve(duk_context* ctx, HostRecord& record,
                                Validity validity = Validity::Required);
    static void requireValid(duk_context* ctx, QvCore::LiveObject& object);
    void pushMethod(duk_context* ctx, std::uint32_t id);
    void pushFallbackObject(duk_context* ctx, HostRecord& record);
    void pushFallback(duk_context* ctx, HostRecord& record, duk_idx_t keyIdx);
    // Records are registered only once everything Duktape had to allocate for them exists, so
    // that a failed allocation leaves the tables as they were.
    HostRecord* registerRecord(std::unique_ptr<HostRecord> record);
    void deleteRecord(HostRecord* record);

    EngineState& mState;
    std::unordered_map<HostRecord*, std::unique_ptr<HostRecord>> mRecords;
    std::unordered_map<QvCore::LiveObject*, HostRecord*> mInstances;
    std::unordered_map<void*, HostRecord*> mByHeapObject; // targets, proxies, wrappers
    HostRecord* mLastRecord = nullptr; // the record found last: scripts use one object in a row
    std::unordered_map<void*, QvCore::String> mKeyNames; // key string -> its name
    // The key found last (scripts read one member in a row) and its entry in mKeyNames.
    void* mLastKey = nullptr;
    const QvCore::String* mLastKeyName = nullptr;
    std::unordered_map<QvCore::String, HostRecord*> mClasses;
    struct Method {
        int slot;           // the function, pinned for the engine's life
        void* heapFunction; // and its heap pointer
    };
    std::unordered_map<std::uint32_t, Method> mMethods;  // member id -> method function
    std::unordered_map<void*, std::uint32_t> mMethodIDs; // method function -> member id
    ScriptMembers mScriptMembers;
    // The argument list of the last method call that returned, emptied: its room serves the
    // next call (a call made inside a call makes its own).
    QvCore::Array mSpareArguments;
    std::vector<QvCore::LiveObject*> mPendingObjects;
    std::vector<QvCore::ScriptObject*> mPendingForeign;
    std::size_t mCollectAt = kFirstCollection;
    std::uint32_t mFactoryEpoch = 0;
    bool mFactoriesSeen = false;
    int mHandlerSlot = -1;   // proxy handler
    int mPrototypeSlot = -1; // what instances inherit (toString, Object.prototype)
};

} // namespace QvScript
