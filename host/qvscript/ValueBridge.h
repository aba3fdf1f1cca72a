// ValueBridge.h: runtime values (QvCore::Variant) to script values and back.
#pragma once

#include "qvcore/Array.h"
#include "qvcore/Variant.h"

#include "duktape.h"

namespace QvScript {

class EngineState;

// Numbers, booleans, null, undefined and strings map one to one. Arrays are copied item by item
// both ways (up to kMaxDepth levels and kMaxLength items, beyond which a RangeError is thrown).
// A value going to the runtime makes at most kMaxItems array items in all, so that arrays which
// share sub-arrays cannot multiply into exponential copies.
// Live objects become their host objects and come back as themselves; other script objects
// (functions, plain objects, dates...) become handles that keep them alive. Points and
// rectangles reach scripts as arrays of their numbers, files as their path.
class ValueBridge {
public:
    static constexpr int kMaxDepth = 64;
    static constexpr duk_size_t kMaxLength = 1u << 20;
    static constexpr duk_size_t kMaxItems = 1u << 20;

    static void push(duk_context* ctx, EngineState& state, const QvCore::Variant& value,
                     int depth = 0);
    static QvCore::Variant get(duk_context* ctx, EngineState& state, duk_idx_t idx);

    static void pushArguments(duk_context* ctx, EngineState& state, const QvCore::Array& args);
    // The values at first .. first + count - 1.
    static QvCore::Array getArguments(duk_context* ctx, EngineState& state, duk_idx_t first,
                                      duk_idx_t count);
    // The same values appended to args (which may keep room from an earlier use).
    static void appendArguments(duk_context* ctx, EngineState& state, duk_idx_t first,
                                duk_idx_t count, QvCore::Array& args);

private:
    // The items a conversion to the runtime may still make.
    struct ItemBudget {
        duk_size_t left = kMaxItems;
    };
    static QvCore::Variant get(duk_context* ctx, EngineState& state, duk_idx_t idx, int depth,
                               ItemBudget& budget);
};

} // namespace QvScript
