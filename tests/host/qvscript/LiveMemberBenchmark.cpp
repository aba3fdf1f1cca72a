// LiveMemberBenchmark.cpp: the cost of reading a live object's member from a script.
#include "qvscript/Engine.h"

#include "qvcore/Array.h"
#include "qvcore/ErrorCodes.h"
#include "qvcore/FourCC.h"
#include "qvcore/LiveComponent.h"
#include "qvcore/LiveObject.h"
#include "qvcore/LivePropertyManager.h"
#include "qvcore/Variant.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

constexpr std::uint32_t kValueID = QvCore::fourCC("valu");
constexpr int kReadsPerCall = 1000;

// clang-format off
const QvCore::LivePropertyInfo kRows[] = {
    {"value", kValueID, 0x10002, "number"},
    {}, // end of table
};
// clang-format on

// One number member, answered by a component as the toolkit's property components do.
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

} // namespace
