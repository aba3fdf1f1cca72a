// PairedBenchmark.h: a measured operation timed against its yardstick in the same run, and the
// heap in use, so that benchmarks report ratios rather than machine-dependent times.
#pragma once

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <time.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace Trelis {

// Bytes of the C heap in use now, mapped blocks included.
inline long long heapBytesInUse() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long long>(info.uordblks + info.hblkhd);
}

// One side of a pair: a name for its counter and how many units (elements, say) a call covers.
struct PairedSide {
    const char* name;
    double unitsPerCall = 1;
};

// CPU time of this thread in nanoseconds: unlike the wall clock, it ignores other processes
// sharing the machine.
inline double threadCpuNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e9 + double(now.tv_nsec);
}

// Each iteration runs `batch` calls of the operation and `batch` calls of the yardstick, in a
// random order, so that neither profits from running second. Reports the median time per unit
// of both, by the clock given (thread CPU time unless told otherwise), as `<name>_ns` and their
// quotient, operation over yardstick, as `ratio`.
template <class Operation, class Yardstick>
void runPaired(benchmark::State& state, int batch, PairedSide measuredSide, Operation&& operation,
               PairedSide yardstickSide, Yardstick&& yardstick,
               double (*clock)() = &threadCpuNanoseconds) {
    std::vector<double> measured, baseline;
    std::mt19937 order(1);
    auto timeBatch = [batch, clock](auto& call) {
        const double start = clock();
        for (int i = 0; i < batch; ++i)
            call();
        return clock() - start;
    };
    for (auto _ : state) {
        double first = 0, second = 0;
        if (order() & 1) {
            first = timeBatch(operation);
            second = timeBatch(yardstick);
        } else {
            second = timeBatch(yardstick);
            first = timeBatch(operation);
        }
        state.SetIterationTime((first + second) * 1e-9);
        measured.push_back(first / (batch * measuredSide.unitsPerCall));
        baseline.push_back(second / (batch * yardstickSide.unitsPerCall));
    }
    auto median = [](std::vector<double>& values) {
        if (values.empty()) return 0.0;
        std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
        return values[values.size() / 2];
    };
    const double operationNs = median(measured);
    const double yardstickNs = median(baseline);
    state.counters[std::string(measuredSide.name) + "_ns"] = operationNs;
    state.counters[std::string(yardstickSide.name) + "_ns"] = yardstickNs;
    state.counters["ratio"] = yardstickNs > 0 ? operationNs / yardstickNs : 0;
}

} // namespace Trelis
