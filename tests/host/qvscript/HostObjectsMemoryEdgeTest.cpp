// HostObjectsMemoryEdgeTest.cpp: host objects made, read and dropped with the engine's memory
// account full, one byte of headroom at a time.
#include "ScriptTestSupport.h"

namespace QvScriptTest {
namespace {

// Fills the account down to less than the smallest buffer, after setting aside `gap` bytes that
// are given back just before the operation; operation(gap) runs at every headroom in turn.
// attempt(f, x) calls f(x) outside the script's try: a catch clause needs memory of its own.
const char* const kSweepPrelude = R"(
var kGaps = 64;
var keep = null;
function fillWith(size) { for (;;) keep.push(new ArrayBuffer(size)); }
function sweep(operation) {
    var sizes = [1024, 64, 8, 1];
    for (var gap = 0; gap < kGaps; gap++) {
        var pad = new ArrayBuffer(gap);
        keep = [];
        for (var i = 0; i < sizes.length; i++) attempt(fillWith, sizes[i]);
        pad = null;
        attempt(operation, gap);
        keep = null;
    }
}
)";

class MemoryEdgeTest : public ::testing::Test {
protected:
    static constexpr std::size_t kLimit = 160u << 10;

    void SetUp() override {
        auto* prototype = new TestItem();
        QvCore::LiveObject::addFactory(prototype, QvCore::LiveObject::kFactoryFlags);
        prototype->release();
        engine = std::make_unique<QvScript::Engine>("edge", kLimit);
        for (TestItem*& item : items)
            item = new TestItem();
        // item(n): the same live object for the same number n.
        engine->defineFunction("item", [this](const QvCore::Array& args, QvCore::Variant& result,
                                              QvCore::Error*) {
            result = QvCore::Variant(items[static_cast<std::size_t>(args[0].toNumber()) % kItems]);
            return 0;
        });
        engine->defineFunction(
            "attempt", [this](const QvCore::Array& args, QvCore::Variant& result, QvCore::Error*) {
                QvCore::Variant ignored;
                result = engine->call(args[0], {}, {args[1]}, ignored, nullptr) == 0;
                return 0;
            });
        QvCore::Variant result;
        ASSERT_EQ(engine->evaluate(kSweepPrelude, {}, result, nullptr, "edge.js"), 0);
    }
    void TearDown() override {
        engine.reset();
        for (TestItem* item : items)
            item->release();
        QvCore::LiveObject::removeFactory("TestItem");
    }

    // Runs text; fails the test with the script's message when it throws.
    QvCore::Variant run(const char* text) {
        QvCore::Variant result;
        EXPECT_EQ(engine->evaluate(text, {}, result, nullptr, "edge.js"), 0)
            << text << "\n"
            << engine->getLastFailure().message;
        return result;
    }

    static constexpr std::size_t kItems = 64; // one per gap of the sweep
    std::unique_ptr<QvScript::Engine> engine;
    TestItem* items[kItems] = {};
};

// The proxy made at the edge is dropped at once; a collection at the edge cannot run its
// finalizer, and the next push of the same live object must not find a freed proxy.
TEST_F(MemoryEdgeTest, ObjectsMadeAndDroppedAtTheEdgeComeBackWhole) {
    const char* const kOperations[] = {
        "sweep(function () { item(0); })",
        "sweep(function () { item(0).label; })",
        "sweep(function () { new TestItem(1, 'x'); })",
    };
    for (const char* operation : kOperations) {
        SCOPED_TRACE(operation);
        run(operation);
        EXPECT_EQ(run("item(0).label = 'after'; item(0).label").toString(),
                  QvCore::String("after"));
        EXPECT_TRUE(run("item(0) === item(0)").getBoolean());
    }
}

// A failed allocation in the bridge leaves the object table as it was: the script gets an error
// it catches, and each object made at the edge answers afterwards.
TEST_F(MemoryEdgeTest, AReadThatFailsAtTheEdgeLeavesTheObjectUsable) {
    run("sweep(function (gap) { item(gap).label; })");
    EXPECT_EQ(run("var bad = [];"
                  "for (var n = 0; n < kGaps; n++) {"
                  "    try { item(n).label = 'v' + n; if (item(n).label !== 'v' + n) bad.push(n); }"
                  "    catch (e) { bad.push(n + ': ' + e.message); }"
                  "}"
                  "bad.join(', ')")
                  .toString(),
              QvCore::String());
}

} // namespace
} // namespace QvScriptTest
