// LiveObjectBenchmark.cpp: get and put by id and by name, on a component-backed member of an
// element-like object and on a dynamic member of a plain object. Each run also counts heap
// allocations per access: a get of a stored number must make none.
#include "qvcore/FourCC.h"
#include "qvcore/LiveComponent.h"
#include "qvcore/LiveObject.h"
#include "qvcore/SparseArray.h"
#include "qvcore/Variant.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {
std::atomic<long> gAllocations{0};
}

// GCC 12 takes the replaced operator new for a builtin one and warns at the matching free.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete" // malloc and free do match here
void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* block = std::malloc(size ? size : 1)) return block;
    throw std::bad_alloc();
}
void operator delete(void* block) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}

using namespace QvCore;

namespace {

// A component that stores its members per object, as the toolkit's components store them in the
// element; one instance serves one object here.
class StoreComponent : public LiveComponent {
public:
    explicit StoreComponent(const std::vector<LivePropertyInfo>& rows)
        : mRows(rows), mManager(std::make_unique<LivePropertyManager>(mRows.data())) {
        setPropertyManager(mManager.get());
    }
    ~StoreComponent() override { setPropertyManager(nullptr); }
    int get(LiveObject&, std::uint32_t id, Variant& value, Error*) override {
        value = mValues.get(id);
        return 0;
    }
    int put(LiveObject&, std::uint32_t id, const Variant& value, Error*) override {
        mValues.set(id, value);
        return 0;
    }

private:
    std::vector<LivePropertyInfo> mRows;
    std::unique_ptr<LivePropertyManager> mManager;
    SparseArray<Variant> mValues;
};

// Six components of eight rows each, like an element with its aspect components; the measured
// member 'c3m4' sits in the middle of the answering order.
struct Element {
    Element() : object(new LiveObject("Button")) {
        static const char* const kNames[] = {"alpha", "bravo",   "charlie", "delta",
                                             "echo",  "foxtrot", "golf",    "hotel"};
        for (int c = 0; c < 6; ++c) {
            std::vector<LivePropertyInfo> rows;
            for (int r = 0; r < 8; ++r) {
                names.push_back(std::string(kNames[r]) + std::to_string(c));
                std::uint32_t id = ('c' << 24) | (('0' + c) << 16) | ('m' << 8) | ('0' + r);
                rows.push_back({nullptr, id, 0xff0042, "number"});
            }
            rows.push_back({});
            components.push_back(rows);
        }
        // Names are fixed only now that the name strings no longer move.
        for (int c = 0; c < 6; ++c) {
            for (int r = 0; r < 8; ++r)
                components[c][r].name = names[c * 8 + r].c_str();
            auto* component = new StoreComponent(components[c]);
            object->addComponent(component);
            component->release();
        }
        object->put(fourCC("c3m4"), Variant(12.0));
    }
    ~Element() { object->release(); }
    std::vector<std::string> names;
    std::vector<std::vector<LivePropertyInfo>> components;
    LiveObject* object;
};

struct PlainObject {
    PlainObject() : object(new LiveObject()) {
        for (int i = 0; i < 10; ++i)
            object->put(String().print("key%d", i), Variant(i));
        object->getIDForName("key7", id, kLookupOnly);
    }
    ~PlainObject() { object->release(); }
    LiveObject* object;
    std::uint32_t id = 0;
};

// Allocations per access, counted outside the timed loop (the benchmark library allocates
// between its batches). The first access fills the object's route cache, so it is left out.
template <class Access> double allocationsPerAccess(Access&& access) {
    access();
    long before = gAllocations.load();
    const int kAccesses = 1000;
    for (int i = 0; i < kAccesses; ++i)
        access();
    return double(gAllocations.load() - before) / kAccesses;
}

template <class Access> void run(benchmark::State& state, Access&& access, bool mustNotAllocate) {
    double allocations = allocationsPerAccess(access);
    for (auto _ : state)
        access();
    state.counters["allocs"] = allocations;
    if (mustNotAllocate && allocations != 0) state.SkipWithError("a get of a number allocated");
}

void BM_GetByIdOnComponent(benchmark::State& state) {
    Element element;
    Variant value;
    run(
        state,
        [&] { benchmark::DoNotOptimize(element.object->get(fourCC("c3m4"), value, nullptr)); },
        true);
}
BENCHMARK(BM_GetByIdOnComponent);

void BM_PutByIdOnComponent(benchmark::State& state) {
    Element element;
    Variant value(3.0);
    run(
        state,
        [&] { benchmark::DoNotOptimize(element.object->put(fourCC("c3m4"), value, nullptr)); },
        false);
}
BENCHMARK(BM_PutByIdOnComponent);

void BM_GetByNameOnComponent(benchmark::State& state) {
    Element element;
    String name("echo3");
    Variant value;
    run(
        state, [&] { benchmark::DoNotOptimize(element.object->get(name, value, nullptr)); }, true);
}
BENCHMARK(BM_GetByNameOnComponent);

void BM_PutByNameOnComponent(benchmark::State& state) {
    Element element;
    String name("echo3");
    Variant value(4.0);
    run(
        state, [&] { benchmark::DoNotOptimize(element.object->put(name, value, nullptr)); }, false);
}
BENCHMARK(BM_PutByNameOnComponent);

void BM_GetByIdOnDynamic(benchmark::State& state) {
    PlainObject plain;
    Variant value;
    run(
        state, [&] { benchmark::DoNotOptimize(plain.object->get(plain.id, value, nullptr)); },
        true);
}
BENCHMARK(BM_GetByIdOnDynamic);

void BM_PutByIdOnDynamic(benchmark::State& state) {
    PlainObject plain;
    Variant value(5.0);
    run(
        state, [&] { benchmark::DoNotOptimize(plain.object->put(plain.id, value, nullptr)); },
        false);
}
BENCHMARK(BM_PutByIdOnDynamic);

void BM_GetByNameOnDynamic(benchmark::State& state) {
    PlainObject plain;
    String name("key7");
    Variant value;
    run(
        state, [&] { benchmark::DoNotOptimize(plain.object->get(name, value, nullptr)); }, true);
}
BENCHMARK(BM_GetByNameOnDynamic);

void BM_PutByNameOnDynamic(benchmark::State& state) {
    PlainObject plain;
    String name("key7");
    Variant value(6.0);
    run(
        state, [&] { benchmark::DoNotOptimize(plain.object->put(name, value, nullptr)); }, false);
}
BENCHMARK(BM_PutByNameOnDynamic);

} // namespace
