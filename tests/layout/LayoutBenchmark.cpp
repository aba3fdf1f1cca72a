// LayoutBenchmark.cpp: the layout and resize passes over trees of 1,000 and 10,000 elements
// (panels of groups of leaf controls) on the test doubles; reports the time per element, the
// large tree against the small one, heap calls per element and the tree's memory per element.
#include "layout/AutoLayoutManager.h"
#include "layout/GeometryValue.h"
#include "model/PropertyIds.h"
#include "support/AllocationCounter.h"
#include "support/LayoutElements.h"
#include "support/PairedBenchmark.h"
#include "support/TestDoubles.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace Trelis {
namespace {

constexpr int kLeavesPerGroup = 8;
constexpr int kGroupsPerPanel = 4;

// The toolkit started on the test doubles for the benchmark's lifetime.
class StartedToolkit {
public:
    StartedToolkit() : mGlobal(new TestTrelis()) {
        mGlobal->start();
        mNames = std::make_unique<TestResourceNameService>(mGlobal->getDefaultResourceDictionary());
        mGlobal->registerResourceNameService(*mNames);
        mFactory = std::make_unique<TestFactory>(mNames.get(), &mInfo);
    }
    ~StartedToolkit() {
        mGlobal->stop();
        mFactory.reset();
        mNames.reset();
        mGlobal->release();
    }
    StartedToolkit(const StartedToolkit&) = delete;
    StartedToolkit& operator=(const StartedToolkit&) = delete;

private:
    TestFrameworkInfo mInfo;
    TestTrelis* mGlobal;
    std::unique_ptr<TestResourceNameService> mNames;
    std::unique_ptr<TestFactory> mFactory;
};

// A column of panels (columns) of groups (rows) of leaves, about `elements` in all; answers the
// root and the number of elements made.
LayoutElement* buildTree(int elements, int& made) {
    auto* root = new LayoutElement("Panel", ElementBase::kAttrContainer);
    made = 1;
    while (made < elements) {
        LayoutElement* panel = root->addContainer("Panel", "column");
        ++made;
        for (int g = 0; g < kGroupsPerPanel && made < elements; ++g) {
            LayoutElement* group = panel->addContainer("Group", "row");
            ++made;
            for (int l = 0; l < kLeavesPerGroup && made < elements; ++l, ++made) {
                LayoutElement* leaf = group->addLeaf("Button", 20 + l, 10);
                if (l == kLeavesPerGroup - 1) leaf->put(kWzProperty_Alignment, "fill");
            }
        }
    }
    return root;
}

LayoutManagerBase& managerOf(ElementBase& container) {
    QvCore::Variant layout;
    container.get(kWzProperty_Layout, layout);
    return *dynamic_cast<LayoutManagerBase*>(layout.getLiveObject());
}

void reportPerElement(benchmark::State& state, int made) {
    state.SetItemsProcessed(state.iterations() * made);
    state.counters["ns_per_element"] = benchmark::Counter(
        static_cast<double>(made) * 1e-9,
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_LayoutPass(benchmark::State& state) {
    StartedToolkit toolkit;
    int made = 0;
    LayoutElement* root = buildTree(static_cast<int>(state.range(0)), made);
    LayoutManagerBase& manager = managerOf(*root);
    for (auto _ : state)
        if (manager.layout(1, false, nullptr) != 0) state.SkipWithError("layout failed");
    reportPerElement(state, made);
    root->release();
}

void BM_ResizePass(benchmark::State& state) {
    StartedToolkit toolkit;
    int made = 0;
    LayoutElement* root = buildTree(static_cast<int>(state.range(0)), made);
    LayoutManagerBase& manager = managerOf(*root);
    manager.layout(1, false, nullptr);
    QvCore::Variant preferred;
    root->get(kWzProperty_PreferredSize, preferred);
    int width = 0, height = 0;
    getGeometryPair(preferred, width, height);
    bool wide = false;
    for (auto _ : state) {
        // Alternate between two widths, so that every pass has children to move.
        wide = !wide;
        putSize(*root, kWzProperty_Size, width + (wide ? 40 : 0), height);
        if (manager.resize(false, nullptr) != 0) state.SkipWithError("resize failed");
    }
    reportPerElement(state, made);
    root->release();
}

// The pass per element on the large tree against the small one: a ratio near 1 means the cost
// per element does not grow with the tree. Also counts heap calls per element of one pass.
void BM_LayoutPassLargeAgainstSmall(benchmark::State& state) {
    StartedToolkit toolkit;
    int smallMade = 0, largeMade = 0;
    LayoutElement* small = buildTree(1000, smallMade);
    LayoutElement* large = buildTree(10000, largeMade);
    LayoutManagerBase& smallManager = managerOf(*small);
    LayoutManagerBase& largeManager = managerOf(*large);
    largeManager.layout(1, false, nullptr);
    const long long allocations = gAllocations.load(), frees = gFrees.load();
    largeManager.layout(1, false, nullptr);
    state.counters["allocs_per_element"] = double(gAllocations.load() - allocations) / largeMade;
    state.counters["frees_per_element"] = double(gFrees.load() - frees) / largeMade;
    runPaired(
        state, 1, {"large", double(largeMade)}, [&] { largeManager.layout(1, false, nullptr); },
        {"small", double(smallMade)}, [&] { smallManager.layout(1, false, nullptr); });
    large->release();
    small->release();
}

// Heap in use per element of the large tree as built and after a layout pass; the ratio is
// after over before.
void BM_LayoutTreeMemory(benchmark::State& state) {
    StartedToolkit toolkit;
    const long long empty = heapBytesInUse();
    int made = 0;
    LayoutElement* root = buildTree(10000, made);
    const long long built = heapBytesInUse();
    LayoutManagerBase& manager = managerOf(*root);
    for (auto _ : state)
        manager.layout(1, false, nullptr);
    const long long laidOut = heapBytesInUse();
    state.counters["bytes_per_element_built"] = double(built - empty) / made;
    state.counters["bytes_per_element_after_pass"] = double(laidOut - empty) / made;
    state.counters["ratio"] = double(laidOut - empty) / double(built - empty);
    root->release();
}

BENCHMARK(BM_LayoutPassLargeAgainstSmall)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LayoutTreeMemory)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LayoutPass)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResizePass)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Trelis
