// ScriptDispatchBenchmark.cpp: dispatch of a bubbling event through a three-level tree with
// script listeners on every level, per listener, against the same listeners called one by one
// with Engine::call.
#include "events/WzEventObject.h"
#include "events/WzEventTarget.h"
#include "qvcore/LiveObject.h"
#include "qvscript/Engine.h"
#include "support/PairedBenchmark.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

namespace Trelis {
namespace {

constexpr int kListenersPerNode = 3;
constexpr int kLevels = 3;
constexpr int kListeners = kListenersPerNode * kLevels;

// An event target whose 'prnt' answers its parent (held counted). One reference for the creator.
class TreeNode : public QvCore::LiveObject {
public:
    explicit TreeNode(TreeNode* parent) : QvCore::LiveObject("Node"), mParent(parent) {
        if (mParent) mParent->addRef();
        auto* target = new WzEventTarget();
        addComponent(target);
        target->release();
    }
    ~TreeNode() override {
        if (mParent) mParent->release();
    }
    using QvCore::LiveObject::get;
    int get(std::uint32_t id, QvCore::Variant& value, QvCore::Error* error = nullptr) override {
        if (id != WzEventTarget::kParentPropertyID)
            return QvCore::LiveObject::get(id, value, error);
        value = mParent ? QvCore::Variant(mParent) : QvCore::Variant();
        return 0;
    }

private:
    TreeNode* mParent;
};

void BM_DispatchPerListenerAgainstEngineCall(benchmark::State& state) {
    QvScript::Engine engine("main");
    std::vector<TreeNode*> nodes; // top first
    for (int level = 0; level < kLevels; ++level)
        nodes.push_back(new TreeNode(level ? nodes.back() : nullptr));
    // Listeners are added by the script, so that they run in its engine.
    QvCore::Variant addListener;
    if (engine.evaluate("var calls = 0; (function () { var f = function (e) { ++calls; };"
                        " this.addEventListener('ping', f, false); return f; })",
                        {}, addListener, nullptr) != 0)
        std::abort();
    struct Listener {
        QvCore::Variant function;
        QvCore::Variant node;
    };
    std::vector<Listener> listeners;
    for (TreeNode* node : nodes) {
        for (int i = 0; i < kListenersPerNode; ++i) {
            QvCore::Variant function;
            if (engine.call(addListener, QvCore::Variant(node), {}, function, nullptr) != 0)
                std::abort();
            listeners.push_back({function, QvCore::Variant(node)});
        }
    }
    auto* event = new WzEventObject("ping", true, true, false);
    const QvCore::Array eventArgs{QvCore::Variant(static_cast<QvCore::LiveObject*>(event))};
    TreeNode& leaf = *nodes.back();
    runPaired(
        state, 100, {"dispatch", kListeners},
        [&] {
            if (event->dispatch(leaf) != 0) std::abort();
        },
        {"call", kListeners},
        [&] {
            for (const Listener& listener : listeners) {
                QvCore::Variant result;
                if (engine.call(listener.function, listener.node, eventArgs, result, nullptr) != 0)
                    std::abort();
            }
        });
    event->release();
    for (TreeNode* node : nodes)
        node->release();
}
BENCHMARK(BM_DispatchPerListenerAgainstEngineCall)->Iterations(50);

} // namespace
} // namespace Trelis
