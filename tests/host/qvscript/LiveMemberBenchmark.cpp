// LiveMemberBenchmark.cpp: the cost of reading a live object's member and of calling its method
// from a script, each also against its yardstick in the same engine (a plain script object's
// member, a plain script function).
#include "qvscript/Engine.h"

#include "qvcore/Array.h"
#include "qvcore/ErrorCodes.h"
#include "qvcore/FourCC.h"
#include "qvcore/LiveComponent.h"
#include "qvcore/LiveObject.h"
#include "qvcore/LivePropertyManager.h"
#include "qvcore/Variant.h"

#include "support/PairedBenchmark.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

constexpr std::uint32_t kValueID = QvCore::fourCC("valu");
constexpr std::uint32_t kTwiceID = QvCore::fourCC("twic");
constexpr int kReadsPerCall = 1000;

// clang-format off
const QvCore::LivePropertyInfo kRows[] = {
    {"value", kValueID, 0x10002, "number"},
    {"twice", kTwiceID, 0x10005, "number,number"},
    {}, // end of table
};
// clang-format on

// One number member and one method, answered by a component as the toolkit's property
// components do.
class ValueComponent : public QvCore::LiveComponent {
public:
    ValueComponent() : mManager(kRows) { setPropertyManager(&mManager); }
    ~ValueComponent() override { setPropertyManager(nullptr); }
    int get(QvCore::LiveObject&, std::uint32_t id, QvCore::Variant& value,
            QvCore::Error* error) override {
        if (id != kValueID) return setError(QvCore::kErrNotHandled, id, error);
        value = QvCore::Variant(42.0);
        return 0;
    }
    int call(QvCore::LiveObject&, std::uint32_t id, const QvCore::Array& args,
             QvCore::Variant& result, QvCore::Error* error) override {
        if (id != kTwiceID) return setError(QvCore::kErrNotHandled, id, error);
        result = QvCore::Variant(2 * args[0].getDouble());
        return 0;
    }

private:
    QvCore::LivePropertyManager mManager;
};

// Each iteration calls a script function that reads `o.value` kReadsPerCall times; the
// counter gives the time of one read, the script's loop included.
void readLoop(benchmark::State& state, bool live) {
    QvScript::Engine engine("bench");
    auto* object = new QvCore::LiveObject("Item");
    auto* component = new ValueComponent();
    object->addComponent(component);
    component->release();
    QvCore::Variant function;
    QvCore::Variant result;
    if (engine.evaluate("(function (o, n) { var x; for (var i = 0; i < n; i++) x = o.value;"
                        " return x; })",
                        {}, function, nullptr) != 0)
        std::abort();
    QvCore::Variant target = live ? QvCore::Variant(object) : QvCore::Variant();
    if (!live && engine.evaluate("({ value: 42 })", {}, target, nullptr) != 0) std::abort();
    QvCore::Array args{target, QvCore::Variant(kReadsPerCall)};
    for (auto _ : state) {
        if (engine.call(function, {}, args, result, nullptr) != 0) std::abort();
        benchmark::DoNotOptimize(result);
    }
    state.counters["per_read"] = benchmark::Counter(
        kReadsPerCall, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    object->release();
}

void BM_ReadLiveObjectMember(benchmark::State& state) {
    readLoop(state, true);
}
void BM_ReadPlainObjectMember(benchmark::State& state) {
    readLoop(state, false);
}

BENCHMARK(BM_ReadLiveObjectMember);
BENCHMARK(BM_ReadPlainObjectMember);

// A live object with the component, released at the end of the scope.
struct LiveItem {
    LiveItem() : object(new QvCore::LiveObject("Item")) {
        auto* component = new ValueComponent();
        object->addComponent(component);
        component->release();
    }
    ~LiveItem() { object->release(); }
    LiveItem(const LiveItem&) = delete;
    LiveItem& operator=(const LiveItem&) = delete;
    QvCore::LiveObject* object;
};

QvCore::Variant evaluateOrAbort(QvScript::Engine& engine, const char* text) {
    QvCore::Variant value;
    if (engine.evaluate(text, {}, value, nullptr) != 0) std::abort();
    return value;
}

// Runs the script loop `function (o, n)` on the live item against the same loop on a plain
// script object, per pass of the loop's body; `plain` makes the plain object.
void runLoopAgainstPlain(benchmark::State& state, const char* loop, const char* plain) {
    QvScript::Engine engine("bench");
    LiveItem item;
    const QvCore::Variant function = evaluateOrAbort(engine, loop);
    const QvCore::Array liveArgs{QvCore::Variant(item.object), QvCore::Variant(kReadsPerCall)};
    const QvCore::Array plainArgs{evaluateOrAbort(engine, plain), QvCore::Variant(kReadsPerCall)};
    auto runOn = [&](const QvCore::Array& args) {
        QvCore::Variant result;
        if (engine.call(function, {}, args, result, nullptr) != 0) std::abort();
        benchmark::DoNotOptimize(result);
    };
    Trelis::runPaired(
        state, 10, {"live", kReadsPerCall}, [&] { runOn(liveArgs); }, {"plain", kReadsPerCall},
        [&] { runOn(plainArgs); });
}

// `o.value` on a live object against the same read of a plain script object.
void BM_ReadLiveMemberAgainstPlain(benchmark::State& state) {
    runLoopAgainstPlain(state,
                        "(function (o, n) { var x; for (var i = 0; i < n; i++) x = o.value;"
                        " return x; })",
                        "({ value: 42 })");
}
BENCHMARK(BM_ReadLiveMemberAgainstPlain)->Iterations(50);

// `o.twice(i)` on a live object's method against a plain script function of the same effect.
void BM_CallHostMethodAgainstScriptFunction(benchmark::State& state) {
    runLoopAgainstPlain(state,
                        "(function (o, n) { var x; for (var i = 0; i < n; i++) x = o.twice(i);"
                        " return x; })",
                        "({ twice: function (v) { return 2 * v; } })");
}
BENCHMARK(BM_CallHostMethodAgainstScriptFunction)->Iterations(50);

} // namespace
