// HostObjects.cpp: proxies over live objects, global class constructors and foreign callables.
#include "qvscript/HostObjects.h"

#include "qvscript/EngineState.h"
#include "qvscript/ScriptErrors.h"
#include "qvscript/ScriptText.h"
#include "qvscript/ValueBridge.h"

#include "qvcore/Array.h"
#include "qvcore/Error.h"
#include "qvcore/ErrorCodes.h"
#include "qvcore/LiveArray.h"
#include "qvcore/LivePropertyManager.h"
#include "qvcore/Variant.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace QvScript {

namespace {

constexpr const char* kProxyKey = DUK_HIDDEN_SYMBOL("qvProxy");
constexpr const char* kClassKey = DUK_HIDDEN_SYMBOL("qvClass");

// What for...in and Object.keys list: declared and dynamic members that a selection bit marks.
constexpr std::uint32_t kEnumerationMask =
    QvCore::kEnumDeclared | QvCore::kEnumDynamic | QvCore::kFlagSelectionMask;

// The live array whose items a name reaches by index ("0", "1"... as scripts write array
// indexes), or null.
QvCore::LiveArray* indexedArray(QvCore::LiveObject& object, const QvCore::String& name,
                                std::uint32_t& index) {
    // Read on every member access: a name that is no index costs one look at its first
    // character, and only arrays look further.
    const std::u16string& digits = name.u16();
    if (digits.empty() || digits[0] < u'0' || digits[0] > u'9') return nullptr; // most names
    auto* array = static_cast<QvCore::LiveArray*>(object.getAs(QvCore::LiveArray::kCollectionID));
    if (!array || digits.size() > 10 || (digits[0] == u'0' && digits.size() > 1)) return nullptr;
    std::uint64_t value = 0;
    for (char16_t digit : digits) {
        if (digit < u'0' || digit > u'9') return nullptr;
        value = value * 10 + static_cast<std::uint64_t>(digit - u'0');
    }
    if (value >= 0xFFFFFFFFu) return nullptr; // not an array index in the script's sense
    index = static_cast<std::uint32_t>(value);
    return array;
}

// What holds the object of a member access while the live object runs it: an instance is held
// by its record, whose proxy the call has on its stack; a class's factory only by its registry,
// which the call may change.
QvCore::Variant holdDuringAccess(const HostRecord& record, QvCore::LiveObject* object) {
    return record.kind == HostRecord::Kind::Class ? QvCore::Variant(object) : QvCore::Variant();
}

void putFunction(duk_context* ctx, duk_idx_t object, const char* name, duk_c_function function,
                 duk_idx_t argumentCount) {
    object = duk_normalize_index(ctx, object);
    duk_push_c_function(ctx, function, argumentCount);
    duk_put_prop_string(ctx, object, name);
}

} // namespace

HostObjects::~HostObjects() {
    releaseAll();
}

void HostObjects::install(duk_context* ctx) {
    // No prototype: traps a script adds to Object.prototype must not reach our proxies.
    // The engine passes each trap its arguments in full; taking them as they come spares it
    // fitting the stack to a count on every call.
    duk_push_bare_object(ctx);
    putFunction(ctx, -1, "get", &trapGet, DUK_VARARGS);
    putFunction(ctx, -1, "set", &trapSet, DUK_VARARGS);
    putFunction(ctx, -1, "has", &trapHas, DUK_VARARGS);
    putFunction(ctx, -1, "deleteProperty", &trapDelete, DUK_VARARGS);
    putFunction(ctx, -1, "ownKeys", &trapOwnKeys, DUK_VARARGS);
    mHandlerSlot = mState.pin(ctx, -1);
    duk_pop(ctx);

    duk_push_object(ctx); // inherits Object.prototype
    putFunction(ctx, -1, "toString", &liveToString, 0);
    mPrototypeSlot = mState.pin(ctx, -1);
    duk_pop(ctx);
}

// ---- Records ----

HostRecord* HostObjects::registerRecord(std::unique_ptr<HostRecord> record) {
    HostRecord* pointer = record.get();
    if (pointer->heapObject) mByHeapObject.emplace(pointer->heapObject, pointer);
    if (pointer->proxy) mByHeapObject.emplace(pointer->proxy, pointer);
    if (pointer->kind == HostRecord::Kind::Instance) mInstances.emplace(pointer->object, pointer);
    if (pointer->kind == HostRecord::Kind::Class) mClasses.emplace(pointer->className, pointer);
    if (pointer->object) pointer->object->addRef();
    if (pointer->foreign) pointer->foreign->addRef();
    mRecords.emplace(pointer, std::move(record));
    return pointer;
}

void HostObjects::deleteRecord(HostRecord* record) {
    if (record->kind == HostRecord::Kind::Instance && record->object) {
        mInstances.erase(record->object);
        mPendingObjects.push_back(record->object);
    }
    if (record->foreign) mPendingForeign.push_back(record->foreign);
    if (record->heapObject) mByHeapObject.erase(record->heapObject);
    if (record->proxy) mByHeapObject.erase(record->proxy);
    if (record == mLastRecord) mLastRecord = nullptr;
    mRecords.erase(record);
}

void HostObjects::forgetFreed(void* pointer) {
    if (!mByHeapObject.empty()) {
        auto found = mByHeapObject.find(pointer);
        if (found != mByHeapObject.end()) {
            deleteRecord(found->second);
            return;
        }
    }
    if (mKeyNames.empty()) return;
    if (pointer == mLastKey) {
        mLastKey = nullptr;
        mLastKeyName = nullptr;
    }
    mKeyNames.erase(pointer);
}

void HostObjects::releaseEachPending() {
    while (!mPendingObjects.empty() || !mPendingForeign.empty()) {
        std::vector<QvCore::LiveObject*> objects;
        std::vector<QvCore::ScriptObject*> foreign;
        objects.swap(mPendingObjects);
        foreign.swap(mPendingForeign);
        for (QvCore::LiveObject* object : objects)
            object->release();
        for (QvCore::ScriptObject* function : foreign)
            function->release();
    }
}

HostRecord* HostObjects::recordAt(duk_context* ctx, duk_idx_t idx) {
    // Records are known by objects only, so a string's or buffer's pointer finds none.
    void* pointer = duk_get_heapptr(ctx, idx);
    if (!pointer) return nullptr;
    if (mLastRecord && (pointer == mLastRecord->heapObject || pointer == mLastRecord->proxy))
        return mLastRecord;
    auto found = mByHeapObject.find(pointer);
    if (found == mByHeapObject.end()) return nullptr;
    return mLastRecord = found->second;
}

const QvCore::String& HostObjects::keyName(duk_context* ctx, duk_idx_t idx, QvCore::String& spare) {
    void* key = duk_get_heapptr(ctx, idx);
    if (key == mLastKey) return *mLastKeyName;
    auto found = mKeyNames.find(key);
    if (found == mKeyNames.end()) {
        if (mKeyNames.size() >= kKeyNameLimit) return spare = ScriptText::get(ctx, idx);
        found = mKeyNames.emplace(key, ScriptText::get(ctx, idx)).first;
    }
    mLastKey = key;
    mLastKeyName = &found->second;
    return found->second;
}

HostRecord* HostObjects::requireRecord(duk_context* ctx, duk_idx_t idx) {
    HostRecord* record = recordAt(ctx, idx);
    if (!record) ScriptErrors::throwError(ctx, DUK_ERR_TYPE_ERROR, "not an object of the host");
    return record;
}

QvCore::LiveObject* HostObjects::resolve(duk_context* ctx, HostRecord& record, Validity validity) {
    QvCore::LiveObject* object = record.kind == HostRecord::Kind::Class
                                     ? QvCore::LiveObject::getFactory(record.className)
                                     : record.object;
    if (!object) {
        if (record.kind == HostRecord::Kind::Class)
            ScriptErrors::throwCode(ctx, QvCore::kErrNotHandled, record.className);
        ScriptErrors::throwError(ctx, DUK_ERR_TYPE_ERROR, "the object has been released");
    }
    if (validity == Validity::Required) requireValid(ctx, *object);
    return object;
}

// The runtime leaves it to the engine to refuse the members of invalidated objects.
void HostObjects::requireValid(duk_context* ctx, QvCore::LiveObject& object) {
    if (!object.isValid())
        ScriptErrors::throwError(ctx, DUK_ERR_TYPE_ERROR, "the %s object is no longer valid",
                                 object.getClassName().toUTF8().c_str());
}

QvCore::LiveObject* HostObjects::toLiveObject(duk_context* ctx, duk_idx_t idx) {
    HostRecord* record = recordAt(ctx, idx);
    return record && record->kind == HostRecord::Kind::Instance ? record->object : nullptr;
}

void HostObjects::releaseAll() {
    mScriptMembers.deleteAll();
    releasePending();
    for (auto& entry : mRecords) {
        HostRecord& record = *entry.second;
        if (record.object) record.object->release();
        if (record.foreign) record.foreign->release();
        record.object = nullptr;
        record.foreign = nullptr;
    }
    mInstances.clear();
    mByHeapObject.clear();
    mLastRecord = nullptr;
    mKeyNames.clear();
    mLastKey = nullptr;
    mLastKeyName = nullptr;
}

// ---- Live objects ----

void HostObjects::pushLiveObject(duk_context* ctx, QvCore::LiveObject* object) {
    if (!object) {
        duk_push_null(ctx);
        return;
    }
    duk_require_stack(ctx, 6);
    auto found = mInstances.find(object);
    if (found != mInstances.end()) {
        duk_push_heapptr(ctx, found->second->proxy);
        return;
    }
    if (mInstances.size() >= mCollectAt) {
        duk_gc(ctx, 0);
        mCollectAt = std::max(kFirstCollection, 2 * mInstances.size());
    }
    duk_idx_t target = duk_push_object(ctx);
    mState.pushPinned(ctx, mPrototypeSlot);
    duk_set_prototype(ctx, target);
    duk_dup(ctx, target);
    mState.pushPinned(ctx, mHandlerSlot);
    duk_push_proxy(ctx, 0);
    duk_dup(ctx, -1);
    duk_put_prop_string(ctx, target, kProxyKey); // the pair keeps itself alive while reachable

    auto record = std::make_unique<HostRecord>();
    record->kind = HostRecord::Kind::Instance;
    record->object = object;
    record->heapObject = duk_get_heapptr(ctx, target);
    record->proxy = duk_get_heapptr(ctx, -1);
    registerRecord(std::move(record));
    duk_remove(ctx, target);
}

// Names the live object does not know come from the constructor function itself (classes) or
// from what instances inherit; the trap's target is at 0.
void HostObjects::pushFallbackObject(duk_context* ctx, HostRecord& record) {
    if (record.kind == HostRecord::Kind::Class)
        duk_dup(ctx, 0);
    else
        mState.pushPinned(ctx, mPrototypeSlot);
}

void HostObjects::pushFallback(duk_context* ctx, HostRecord& record, duk_idx_t keyIdx) {
    pushFallbackObject(ctx, record);
    duk_dup(ctx, keyIdx);
    duk_get_prop(ctx, -2);
    duk_remove(ctx, -2);
}

void HostObjects::pushMethod(duk_context* ctx, std::uint32_t id) {
    auto found = mMethods.find(id);
    if (found != mMethods.end()) {
        duk_push_heapptr(ctx, found->second.heapFunction); // pinned, so still there
        return;
    }
    duk_push_c_function(ctx, &callMethod, DUK_VARARGS);
    void* function = duk_get_heapptr(ctx, -1);
    mMethods.emplace(id, Method{mState.pin(ctx, -1), function});
    mMethodIDs.emplace(function, id);
}

// Traps: the target is at 0, the key at 1.
duk_ret_t HostObjects::trapGet(duk_context* ctx) {
    EngineState& state = EngineState::atHostCall(ctx);
    HostObjects& self = state.getHostObjects();
    HostRecord* record = self.requireRecord(ctx, 0);
    // What instances inherit (toString) serves invalidated objects too.
    QvCore::LiveObject* object = self.resolve(ctx, *record, Validity::Any);
    // The key read last is a name (no symbol, no number) whose text is at hand.
    const QvCore::String* lastName = self.lastKeyName(duk_get_heapptr(ctx, 1));
    if (!lastName) {
        if (duk_is_symbol(ctx, 1)) {
            self.pushFallback(ctx, *record, 1);
            return 1;
        }
        if (duk_is_number(ctx, 1)) duk_to_string(ctx, 1); // an index comes as a number
    }
    QvCore::String spare;
    const QvCore::String& name = lastName ? *lastName : self.keyName(ctx, 1, spare);
    std::uint32_t index = 0;
    if (QvCore::LiveArray* array = indexedArray(*object, name, index)) {
        requireValid(ctx, *object);
        const QvCore::Variant keep = holdDuringAccess(*record, object);
        QvCore::Variant value;
        QvCore::Error error;
        int code =
            ScriptErrors::runtimeCall(ctx, [&] { return array->getByIndex(index, value, &error); });
        if (code != 0) ScriptErrors::throwCode(ctx, code, error, name);
        ValueBridge::push(ctx, state, value);
        return 1;
    }
    std::uint32_t id = 0;
    if (object->getIDForName(name, id, QvCore::kLookupOnly) != 0) {
        self.pushFallback(ctx, *record, 1);
        return 1;
    }
    requireValid(ctx, *object);
    if ((object->getType(id) & QvCore::kFlagKindMask) == QvCore::kInfoMethod) {
        self.pushMethod(ctx, id);
        return 1;
    }
    const QvCore::Variant keep = holdDuringAccess(*record, object);
    QvCore::Variant value;
    QvCore::Error error;
    int code = ScriptErrors::runtimeCall(ctx, [&] { return object->get(id, value, &error); });
    if (code != 0) ScriptErrors::throwCode(ctx, code, error, name);
    ValueBridge::push(ctx, state, value);
    return 1;
}

duk_ret_t HostObjects::trapSet(duk_context* ctx) {
    EngineState& state = EngineState::atHostCall(ctx);
    HostObjects& self = state.getHostObjects();
    QvCore::LiveObject* object = self.resolve(ctx, *self.requireRecord(ctx, 0));
    if (duk_is_symbol(ctx, 1))
        ScriptErrors::throwError(ctx, DUK_ERR_TYPE_ERROR, "host objects have no symbol members");
    if (duk_is_number(ctx, 1)) duk_to_string(ctx, 1); // an index comes as a number
    QvCore::String spare;
    const QvCore::String& name = self.keyName(ctx, 1, spare);
    QvCore::Variant keep(object);
    QvCore::Variant value = ValueBridge::get(ctx, state, 2);
    std::uint32_t index = 0;
    if (QvCore::LiveArray* array = indexedArray(*object, name, index)) {
        QvCore::Error error;
        int code =
            ScriptErrors::runtimeCall(ctx, [&] { return array->putByIndex(index, value, &error); });
        if (code != 0) ScriptErrors::throwCode(ctx, code, error, name);
        duk_push_true(ctx);
        return 1;
    }
    std::uint32_t id = 0;
    const bool adds = object->getIDForName(name, id, QvCore::kLookupOnly) != 0;
    QvCore::Error error;
    int code = ScriptErrors::runtimeCall(ctx, [&] { return object->put(name, value, &error); });
    if (code != 0) ScriptErrors::throwCode(ctx, code, error, name);
    if (adds && object->getIDForName(name, id, QvCore::kLookupOnly) == 0)
        self.mScriptMembers.add(*object, id);
    duk_push_true(ctx);
    return 1;
}

duk_ret_t HostObjects::trapHas(duk_context* ctx) {
    HostObjects& self = EngineState::of(ctx).getHostObjects();
    HostRecord* record = self.requireRecord(ctx, 0);
    QvCore::LiveObject* object = self.resolve(ctx, *record);
    std::uint32_t id = 0;
    QvCore::String spare;
    if (!duk_is_symbol(ctx, 1) &&
        object->getIDForName(self.keyName(ctx, 1, spare), id, QvCore::kLookupOnly) == 0) {
        duk_push_true(ctx);
        return 1;
    }
    self.pushFallbackObject(ctx, *record);
    duk_dup(ctx, 1);
    duk_push_boolean(ctx, duk_has_prop(ctx, -2));
    return 1;
}

duk_ret_t HostObjects::trapDelete(duk_context* ctx) {
    HostObjects& self = EngineState::of(ctx).getHostObjects();
    QvCore::LiveObject* object = self.resolve(ctx, *self.requireRecord(ctx, 0));
    std::uint32_t id = 0;
    QvCore::String spare;
    bool deleted =
        duk_is_symbol(ctx, 1) ||
        object->getIDForName(self.keyName(ctx, 1, spare), id, QvCore::kLookupOnly) != 0 ||
        object->deleteID(id) == 0;
    duk_push_boolean(ctx, deleted);
    return 1;
}

duk_ret_t HostObjects::trapOwnKeys(duk_context* ctx) {
    HostObjects& self = EngineState::of(ctx).getHostObjects();
    QvCore::LiveObject* object = self.resolve(ctx, *self.requireRecord(ctx, 0));
    QvCore::Variant keep(object);
    std::vector<std::uint32_t> ids;
    object->enumerate(ids, kEnumerationMask);
    duk_idx_t keys = duk_push_array(ctx);
    duk_uarridx_t count = 0;
    for (std::uint32_t id : ids) {
        QvCore::String name;
        if (object->getNameForID(id, name, QvCore::kFlagSelectionMask) != 0) continue;
        // Duktape lists a trap's key only when the target has it as an enumerable property.
        ScriptText::push(ctx, name);
        duk_push_undefined(ctx);
        duk_def_prop(ctx, 0,
                     DUK_DEFPROP_HAVE_VALUE | DUK_DEFPROP_SET_WRITABLE |
                         DUK_DEFPROP_SET_ENUMERABLE | DUK_DEFPROP_SET_CONFIGURABLE |
                         DUK_DEFPROP_FORCE);
        ScriptText::push(ctx, name);
        duk_put_prop_index(ctx, keys, count++);
    }
    return 1;
}

// ---- Methods and classes ----

duk_ret_t HostObjects::callMethod(duk_context* ctx) {
    EngineState& state = EngineState::atHostCall(ctx);
    HostObjects& self = state.getHostObjects();
    duk_idx_t count = duk_get_top(ctx);
    duk_push_this(ctx);
    HostRecord* record = self.recordAt(ctx, -1);
    if (!record)
        ScriptErrors::throwError(ctx, DUK_ERR_TYPE_ERROR,
                                 "a method of a host object was called without it");
    QvCore::LiveObject* object = self.resolve(ctx, *record);
    duk_push_current_function(ctx);
    const std::uint32_t id = self.mMethodIDs.at(duk_get_heapptr(ctx, -1));
    const QvCore::Variant keep = holdDuringAccess(*record, object);
    QvCore::Array args = std::move(self.mSpareArguments);
    ValueBridge::appendArguments(ctx, state, 0, count, args);
    QvCore::Variant result;
    QvCore::Error error;
    int code =
        ScriptErrors::runtimeCall(ctx, [&] { return object->call(id, args, result, &error); });
    args.clear();
    self.mSpareArguments = std::move(args);
    if (code != 0) {
        QvCore::String name;
        object->getNameForID(id, name, 0);
        ScriptErrors::throwCode(ctx, code, error, name);
    }
    ValueBridge::push(ctx, state, result);
    return 1;
}

duk_ret_t HostObjects::construct(duk_context* ctx) {
    EngineState& state = EngineState::atHostCall(ctx);
    duk_idx_t count = duk_get_top(ctx);
    duk_push_current_function(ctx);
    duk_get_prop_string(ctx, -1, kClassKey);
    QvCore::String className = ScriptText::get(ctx, -1);
    QvCore::Array args = ValueBridge::getArguments(ctx, state, 0, count);
    QvCore::LiveObject* made = nullptr;
    QvCore::Error error;
    int code = ScriptErrors::runtimeCall(
        ctx, [&] { return QvCore::LiveObject::create(className, args, made, &error); });
    QvCore::Variant keep;
    keep.adoptLiveObject(made);
    if (code != 0) ScriptErrors::throwCode(ctx, code, error, className);
    state.getHostObjects().pushLiveObject(ctx, made);
    return 1;
}

duk_ret_t HostObjects::liveToString(duk_context* ctx) {
    HostObjects& self = EngineState::of(ctx).getHostObjects();
    duk_push_this(ctx);
    HostRecord* record = self.requireRecord(ctx, -1);
    ScriptText::push(ctx, self.resolve(ctx, *record, Validity::Any)->toString());
    return 1;
}

void HostObjects::syncClasses(duk_context* ctx) {
    std::uint32_t epoch = QvCore::LiveObject::getFactoryEpoch();
    if (mFactoriesSeen && epoch == mFactoryEpoch) return;
    std::vector<QvCore::String> names;
    QvCore::LiveObject::getFactoryNames(names);
    std::vector<QvCore::String> gone;
    for (const auto& entry : mClasses)
        if (std::find(names.begin(), names.end(), entry.first) == names.end())
            gone.push_back(entry.first);
    for (const QvCore::String& name : gone)
        dropClass(ctx, name);
    duk_push_global_object(ctx);
    for (const QvCore::String& name : names) {
        if (mClasses.count(name)) continue;
        ScriptText::push(ctx, name); // converted once, copied for the test and the class name
        duk_dup_top(ctx);
        if (duk_has_prop(ctx, -3)) { // the script's own global, or a built-in, stays
            duk_pop(ctx);
            continue;
        }
        duk_idx_t target = duk_push_c_function(ctx, &construct, DUK_VARARGS);
        duk_dup(ctx, -2);
        duk_put_prop_string(ctx, target, kClassKey);
        auto record = std::make_unique<HostRecord>();
        record->kind = HostRecord::Kind::Class;
        record->className = name;
        record->heapObject = duk_get_heapptr(ctx, target);
        mState.pushPinned(ctx, mHandlerSlot);
        duk_push_proxy(ctx, 0);
        record->proxy = duk_get_heapptr(ctx, -1);
        record->pinSlot = mState.pin(ctx, -1);
        registerRecord(std::move(record));
        duk_put_prop(ctx, -3); // global[name] = constructor
    }
    duk_pop(ctx);
    mFactoryEpoch = epoch;
    mFactoriesSeen = true;
}

void HostObjects::dropClass(duk_context* ctx, const QvCore::String& className) {
    auto found = mClasses.find(className);
    if (found == mClasses.end()) return;
    HostRecord* record = found->second;
    mClasses.erase(found);
    duk_push_global_object(ctx);
    ScriptText::push(ctx, className);
    duk_get_prop(ctx, -2);
    mState.pushPinned(ctx, record->pinSlot);
    bool ours = duk_strict_equals(ctx, -1, -2);
    duk_pop_2(ctx);
    if (ours) {
        ScriptText::push(ctx, className);
        duk_del_prop(ctx, -2);
    }
    duk_pop(ctx);
    // The record goes first: unpinning may free the constructor, which would end it.
    const int slot = record->pinSlot;
    deleteRecord(record);
    mState.unpin(slot);
}

// ---- Foreign callables ----

void HostObjects::pushForeign(duk_context* ctx, QvCore::ScriptObject* function) {
    duk_idx_t wrapper = duk_push_c_function(ctx, &callForeign, DUK_VARARGS);
    auto record = std::make_unique<HostRecord>();
    record->kind = HostRecord::Kind::Foreign;
    record->foreign = function;
    record->heapObject = duk_get_heapptr(ctx, wrapper);
    registerRecord(std::move(record));
}

duk_ret_t HostObjects::callForeign(duk_context* ctx) {
    EngineState& state = EngineState::atHostCall(ctx);
    HostObjects& self = state.getHostObjects();
    duk_idx_t count = duk_get_top(ctx);
    duk_push_current_function(ctx);
    HostRecord* record = self.requireRecord(ctx, -1);
    if (!record->foreign)
        ScriptErrors::throwError(ctx, DUK_ERR_TYPE_ERROR, "the function has been released");
    QvCore::Variant function(record->foreign);
    duk_push_this(ctx);
    QvCore::Variant thisValue = ValueBridge::get(ctx, state, -1);
    QvCore::Array args = ValueBridge::getArguments(ctx, state, 0, count);
    QvCore::Variant result;
    QvCore::Error error;
    int code = ScriptErrors::runtimeCall(
        ctx, [&] { return record->foreign->call(thisValue, args, result, &error); });
    if (code != 0) ScriptErrors::throwCode(ctx, code, error, QvCore::String());
    ValueBridge::push(ctx, state, result);
    return 1;
}

} // namespace QvScript
