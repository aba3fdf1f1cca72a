// ValueBridge.cpp: conversions between Variant and the Duktape value stack.
#include "qvscript/ValueBridge.h"

#include "qvscript/EngineState.h"
#include "qvscript/ScriptErrors.h"
#include "qvscript/ScriptHandle.h"
#include "qvscript/ScriptText.h"

#include "qvcore/FileSpec.h"

#include <vector>

namespace QvScript {

namespace {

// Translates values between the runtime and a script, recursing through nested ones. Towards the
// script, live objects, this engine's own objects and callables keep their identity, while arrays
// and other foreign objects are copied afresh. Towards the runtime, live objects are recognised
// first, arrays are copied item by item, and remaining objects travel as handles. Copying has to
// be bounded because a value may contain itself: depth counts the containers around a value, and a
// shared budget counts array items on the way out. Exceeding a limit throws a RangeError into the
// script, so both directions need a protected call around them.
void checkDepth(duk_context* ctx, int depth) {
    if (depth >= ValueBridge::kMaxDepth)
        ScriptErrors::throwError(ctx, DUK_ERR_RANGE_ERROR, "value nested more than %d levels deep",
                                 ValueBridge::kMaxDepth);
}

// Leaves one new script array on the stack: a point becomes [x, y], a rectangle [left, top, right,
// bottom].
void pushNumbers(duk_context* ctx, std::initializer_list<double> numbers) {
    duk_push_array(ctx);
    duk_uarridx_t index = 0;
    for (double number : numbers) {
        duk_push_number(ctx, number);
        duk_put_prop_index(ctx, -2, index++);
    }
}

// An object that is not this engine's and cannot be called arrives as a plain copy.
void pushCopy(duk_context* ctx, EngineState& state, QvCore::ScriptObject& object, int depth) {
    checkDepth(ctx, depth);
    std::vector<QvCore::String> names;
    object.enumerate(names);
    duk_push_object(ctx);
    for (const QvCore::String& name : names) {
        QvCore::Variant member;
        // A member that cannot be read is left out of the copy, and its error is not reported.
        if (object.get(name, member, nullptr) != 0) continue;
        ScriptText::push(ctx, name);
        ValueBridge::push(ctx, state, member, depth + 1);
        duk_put_prop(ctx, -3);
    }
}

} // namespace

void ValueBridge::push(duk_context* ctx, EngineState& state, const QvCore::Variant& value,
                       int depth) {
    // Asked for at each level, because the containers and keys of the outer levels stay on the
    // stack while inner values are pushed.
    duk_require_stack(ctx, 4);
    switch (value.getType()) {
    case QvCore::Variant::kUndefined: duk_push_undefined(ctx); return;
    case QvCore::Variant::kNull: duk_push_null(ctx); return;
    case QvCore::Variant::kBoolean: duk_push_boolean(ctx, value.getBoolean()); return;
    case QvCore::Variant::kNumber: duk_push_number(ctx, value.getDouble()); return;
    case QvCore::Variant::kString: ScriptText::push(ctx, value.getString()); return;
    case QvCore::Variant::kLiveObject:
        state.getHostObjects().pushLiveObject(ctx, value.getLiveObject());
        return;
    case QvCore::Variant::kScriptObject: {
        QvCore::ScriptObject* object = value.getScriptObject();
        const auto* handle = dynamic_cast<const ScriptHandle*>(object);
        // A handle of another engine must not be pushed here, since its heap pointer means nothing
        // in this heap. One whose engine shut down has a null state and fails the test too.
        if (handle && handle->getState() == &state)
            handle->push(ctx);
        else if (object->isCallable())
            state.getHostObjects().pushForeign(ctx, object);
        else
            pushCopy(ctx, state, *object, depth);
        return;
    }
    case QvCore::Variant::kPoint:
        pushNumbers(ctx, {value.getPoint().x, value.getPoint().y});
        return;
    case QvCore::Variant::kRect: {
        const QvCore::Rect& rect = value.getRect();
        pushNumbers(ctx, {rect.left, rect.top, rect.right, rect.bottom});
        return;
    }
    case QvCore::Variant::kArray: {
        // Only containers are checked, so numbers and strings may sit one level below the deepest
        // array allowed.
        checkDepth(ctx, depth);
        const QvCore::Array* items = value.getArray();
        duk_push_array(ctx);
        duk_uarridx_t index = 0;
        for (const QvCore::Variant& item : *items) {
            push(ctx, state, item, depth + 1);
            duk_put_prop_index(ctx, -2, index++);
        }
        return;
    }
    case QvCore::Variant::kFile: {
        // Scripts receive a file as its path text, or null when the value holds no file.
        const QvCore::FileSpec* file = value.getFileSpec();
        if (file)
            ScriptText::push(ctx, file->getResolvedPath());
        else
            duk_push_null(ctx);
        return;
    }
    default: duk_push_undefined(ctx); return;
    }
}

QvCore::Variant ValueBridge::get(duk_context* ctx, EngineState& state, duk_idx_t idx) {
    // A fresh budget for each top-level value; appendArguments shares one among all arguments
    // instead.
    ItemBudget budget;
    return get(ctx, state, idx, 0, budget);
}

QvCore::Variant ValueBridge::get(duk_context* ctx, EngineState& state, duk_idx_t idx, int depth,
                                 ItemBudget& budget) {
    // A relative index would shift as items are pushed below: -1 would then mean the item and no
    // longer the array.
    idx = duk_require_normalize_index(ctx, idx);
    switch (duk_get_type(ctx, idx)) {
    case DUK_TYPE_UNDEFINED: return QvCore::Variant();
    case DUK_TYPE_NULL: return QvCore::Variant::null();
    case DUK_TYPE_BOOLEAN: return QvCore::Variant(static_cast<bool>(duk_get_boolean(ctx, idx)));
    case DUK_TYPE_NUMBER: return QvCore::Variant(static_cast<double>(duk_get_number(ctx, idx)));
    case DUK_TYPE_STRING:
        // Duktape reports symbols as strings, so they have to be caught before the text is
        // decoded.
        if (duk_is_symbol(ctx, idx))
            ScriptErrors::throwError(ctx, DUK_ERR_TYPE_ERROR, "a symbol cannot leave the script");
        return QvCore::Variant(ScriptText::get(ctx, idx));
    case DUK_TYPE_OBJECT: break;
    default: {
        // Plain buffers, pointers and light functions: as the objects they coerce to.
        duk_dup(ctx, idx);
        // The copy is now of object type, so the call below cannot come back to this case; depth
        // stays the same because no container was entered.
        duk_to_object(ctx, -1);
        QvCore::Variant value = get(ctx, state, -1, depth, budget);
        duk_pop(ctx);
        return value;
    }
    }
    // Has to come before the general object case, or a live object's proxy would leave as a handle
    // on a script object.
    if (QvCore::LiveObject* live = state.getHostObjects().toLiveObject(ctx, idx))
        return QvCore::Variant(live);
    if (duk_is_array(ctx, idx)) {
        checkDepth(ctx, depth);
        duk_size_t length = duk_get_length(ctx, idx);
        // The length is checked before any item is read, because a script can set a huge length on
        // an empty array and every hole would be copied as an item.
        if (length > kMaxLength)
            ScriptErrors::throwError(ctx, DUK_ERR_RANGE_ERROR,
                                     "array of %lu items is too long to pass",
                                     static_cast<unsigned long>(length));
        // Depth alone does not bound the size: an array holding the same 1000-item array 1000
        // times is two levels deep yet costs 1,001,000 items, since shared arrays are copied at
        // each place.
        if (length > budget.left)
            ScriptErrors::throwError(ctx, DUK_ERR_RANGE_ERROR,
                                     "value of more than %lu array items is too large to pass",
                                     static_cast<unsigned long>(kMaxItems));
        // Taken before the items are converted, so nested arrays draw on what remains. The test
        // above keeps the subtraction from wrapping below zero.
        budget.left -= length;
        QvCore::Array items;
        for (duk_size_t i = 0; i < length; ++i) {
            duk_get_prop_index(ctx, idx, static_cast<duk_uarridx_t>(i));
            items.append(get(ctx, state, -1, depth + 1, budget));
            // Each item is dropped once converted, so stack use grows with depth and not with
            // length.
            duk_pop(ctx);
        }
        return QvCore::Variant(std::move(items));
    }
    ScriptHandle* handle = state.handleFor(ctx, idx);
    QvCore::Variant value(static_cast<QvCore::ScriptObject*>(handle));
    // Gives back the reference obtained from handleFor. It must follow the making of the Variant,
    // which keeps the handle alive from then on.
    handle->release();
    return value;
}

void ValueBridge::pushArguments(duk_context* ctx, EngineState& state, const QvCore::Array& args) {
    // All arguments stay on the stack side by side, so room is made for the whole list plus some
    // working slots.
    duk_require_stack(ctx, args.length() + 4);
    for (const QvCore::Variant& arg : args)
        push(ctx, state, arg);
}

QvCore::Array ValueBridge::getArguments(duk_context* ctx, EngineState& state, duk_idx_t first,
                                        duk_idx_t count) {
    QvCore::Array args;
    appendArguments(ctx, state, first, count, args);
    return args;
}

void ValueBridge::appendArguments(duk_context* ctx, EngineState& state, duk_idx_t first,
                                  duk_idx_t count, QvCore::Array& args) {
    ItemBudget budget; // one for the whole call
    // Items already in args are kept and the new ones follow them. If a conversion throws, those
    // appended before it remain.
    args.reserve(args.length() + count);
    for (duk_idx_t i = 0; i < count; ++i)
        args.append(get(ctx, state, first + i, 0, budget));
}

} // namespace QvScript
