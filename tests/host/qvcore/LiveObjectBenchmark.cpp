// LiveObjectBenchmark.cpp: get and put by id and by name, on a component-backed member of an
// element-like object and on a dynamic member of a plain object. Each run also counts heap
// allocations per access: a get of a stored number must make none. Gets by name are also timed
// against a standard hash map of the same names, and the size of a live object is measured
// with and without a dynamic member.
#include "qvcore/FourCC.h"
#include "qvcore/LiveComponent.h"
#include "qvcore/LiveObject.h"
#include "qvcore/SparseArray.h"
#include "qvcore/Variant.h"

#include "support/AllocationCounter.h"
#include "support/PairedBenchmark.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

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
    long long before = Trelis::gAllocations.load();
    const int kAccesses = 1000;
    for (int i = 0; i < kAccesses; ++i)
        access();
    return double(Trelis::gAllocations.load() - before) / kAccesses;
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

// ---- Against the yardsticks ----

// The standard map keyed by the same names, each holding its index.
std::unordered_map<std::u16string, double> mapOfNames(const std::vector<std::string>& names) {
    std::unordered_map<std::u16string, double> map;
    for (const std::string& name : names)
        map.emplace(std::u16string(name.begin(), name.end()), double(map.size()));
    return map;
}

constexpr int kAccessesPerBatch = 1000;

void BM_GetByNameOnComponentAgainstMap(benchmark::State& state) {
    Element element;
    const auto map = mapOfNames(element.names);
    String name("echo3");
    const std::u16string key = u"echo3";
    Variant value;
    Trelis::runPaired(
        state, kAccessesPerBatch, {"get"},
        [&] { benchmark::DoNotOptimize(element.object->get(name, value, nullptr)); }, {"map"},
        [&] { benchmark::DoNotOptimize(map.find(key)->second); });
}
BENCHMARK(BM_GetByNameOnComponentAgainstMap)->UseManualTime();

void BM_GetByNameOnDynamicAgainstMap(benchmark::State& state) {
    PlainObject plain;
    std::vector<std::string> names;
    for (int i = 0; i < 10; ++i)
        names.push_back("key" + std::to_string(i));
    const auto map = mapOfNames(names);
    String name("key7");
    const std::u16string key = u"key7";
    Variant value;
    Trelis::runPaired(
        state, kAccessesPerBatch, {"get"},
        [&] { benchmark::DoNotOptimize(plain.object->get(name, value, nullptr)); }, {"map"},
        [&] { benchmark::DoNotOptimize(map.find(key)->second); });
}
BENCHMARK(BM_GetByNameOnDynamicAgainstMap)->UseManualTime();

// Heap bytes per live object, measured over many objects, with one dynamic member and without.
void BM_LiveObjectMemory(benchmark::State& state) {
    constexpr int kObjects = 1000;
    auto bytesPerObject = [](bool withMember) {
        std::vector<LiveObject*> objects;
        objects.reserve(kObjects);
        const long long before = Trelis::heapBytesInUse();
        for (int i = 0; i < kObjects; ++i) {
            objects.push_back(new LiveObject());
            if (withMember) objects.back()->put(String("width"), Variant(i));
        }
        const double bytes = double(Trelis::heapBytesInUse() - before) / kObjects;
        for (LiveObject* object : objects)
            object->release();
        return bytes;
    };
    double without = 0, with = 0;
    for (auto _ : state) {
        without = bytesPerObject(false);
        with = bytesPerObject(true);
    }
    state.counters["bytes_without_members"] = without;
    state.counters["bytes_with_one_member"] = with;
    state.counters["ratio"] = without > 0 ? with / without : 0;
}
BENCHMARK(BM_LiveObjectMemory)->Iterations(3);

} // namespace
