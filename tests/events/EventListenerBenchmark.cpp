// EventListenerBenchmark.cpp: adding listeners to one event type of a target, per listener, for a
// list of 40,000 against a list of 1,000: adding stays amortised constant time when the ratio
// stays near 1.
#include "events/EventTarget.h"
#include "qvcore/LiveObject.h"
#include "support/PairedBenchmark.h"

#include <benchmark/benchmark.h>

namespace QvObjects {
namespace {

// Adds `count` distinct text listeners to a fresh target and drops it again.
void addListeners(int count) {
    auto* node = new QvCore::LiveObject("Node");
    auto* target = new EventTarget(0);
    node->addComponent(target);
    target->release();
    const QvCore::String type("ping");
    const QvCore::String engine("main");
    for (int i = 0; i < count; ++i)
        target->addEventListener(type, QvCore::Variant(QvCore::String().print("n = %d", i)), false,
                                 engine);
    node->release();
}

void BM_AddListenersLargeAgainstSmall(benchmark::State& state) {
    constexpr int kLarge = 40000;
    constexpr int kSmall = 1000;
    Trelis::runPaired(
        state, 1, {"large", kLarge}, [] { addListeners(kLarge); }, {"small", kSmall},
        [] { addListeners(kSmall); });
}
BENCHMARK(BM_AddListenersLargeAgainstSmall)->Iterations(5);

} // namespace
} // namespace QvObjects
