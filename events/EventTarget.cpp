// EventTarget.cpp: listener lists, the script methods of event targets, and dispatch along the
// event path (capture, target, bubble).
#include "events/EventTarget.h"

#include "events/EventHandlerData.h"
#include "events/EventObject.h"
#include "model/PropertyFlags.h"
#include "qvcore/Array.h"
#include "qvcore/Error.h"
#include "qvcore/ErrorCodes.h"
#include "qvcore/TextIndex.h"
#include "qvscript/Engine.h"

#include <boost/container/small_vector.hpp>

#include <algorithm>
#include <functional>
#include <utility>

namespace QvObjects {

namespace {

QvCore::String currentEngineName() {
    QvScript::Engine* engine = QvScript::Engine::getCurrent();
    return engine ? engine->getName() : QvCore::String();
}

} // namespace

// ---- Listener lists ----

EventListenerList::EventListenerList() = default;
EventListenerList::~EventListenerList() = default;

// Objects by identity (script objects compare as handles; live objects may compare by value,
// so by class), other handlers by their text: the same split as EventHandlerData::matches.
std::size_t EventListenerList::keyOf(const QvCore::Variant& handler, bool capture) {
    std::size_t key = handler.isScriptObject() ? std::hash<const void*>()(handler.getScriptObject())
                      : handler.isLiveObject() ? QvCore::hashText(handler.getClassName())
                                               : QvCore::hashText(handler.toString());
    return key * 2 + (capture ? 1 : 0);
}

EventHandlerData* EventListenerList::findMatch(const QvCore::String& type,
                                               const QvCore::Variant& handler,
                                               const QvCore::String& engineName,
                                               bool capture) const {
    auto range = mIndex.equal_range(keyOf(handler, capture));
    for (auto it = range.first; it != range.second; ++it)
        if (it->second->matches(type, handler, engineName, capture)) return it->second;
    return nullptr;
}

void EventListenerList::append(std::unique_ptr<EventHandlerData> record) {
    mIndex.emplace(keyOf(record->getHandler(), record->isCapture()), record.get());
    records.push_back(std::move(record));
}

void EventListenerList::setHandler(EventHandlerData& record, const QvCore::Variant& handler) {
    unindex(record);
    record.setHandler(handler);
    mIndex.emplace(keyOf(record.getHandler(), record.isCapture()), &record);
}

void EventListenerList::unindex(const EventHandlerData& record) {
    auto range = mIndex.equal_range(keyOf(record.getHandler(), record.isCapture()));
    for (auto it = range.first; it != range.second; ++it) {
        if (it->second != &record) continue;
        mIndex.erase(it);
        return;
    }
    // A handler that its engine's shutdown cleared is filed under the one it had.
    for (auto it = mIndex.begin(); it != mIndex.end(); ++it) {
        if (it->second != &record) continue;
        mIndex.erase(it);
        return;
    }
}

void EventListenerList::compact() {
    for (auto it = records.begin(); it != records.end();) {
        if ((*it)->getState() == EventHandlerData::kRemoved) {
            unindex(**it);
            it = records.erase(it);
            continue;
        }
        (*it)->setState(EventHandlerData::kLive);
        ++it;
    }
    dirty = false;
}

const QvCore::LivePropertyInfo EventTarget::kRows[] = {
    {"addEventListener", kAddEventListenerID, Trelis::kFlagsObjectMethod, nullptr},
    {"removeEventListener", kRemoveEventListenerID, Trelis::kFlagsObjectMethod, nullptr},
    {"dispatchEvent", kDispatchEventID, Trelis::kFlagsObjectMethod, nullptr},
    {}, // end of table
};

EventTarget::EventTarget(std::uint32_t parentPropertyID) : mParentPropertyID(parentPropertyID) {}

EventTarget::~EventTarget() = default;

QvCore::InfoType EventTarget::getType(std::uint32_t id) {
    if (id == kComponentTypeID) return QvCore::kInfoReadOnly;
    return QvCore::LiveComponent::getType(id);
}

EventTarget* EventTarget::getEventTargetComponent(QvCore::LiveObject& object) {
    return static_cast<EventTarget*>(object.getComponent(kComponentTypeID));
}

EventListenerList* EventTarget::findList(const QvCore::String& type) {
    std::unique_ptr<EventListenerList>* list = mLists.lookup(type);
    return list ? list->get() : nullptr;
}

int EventTarget::getParent(QvCore::LiveObject&, QvCore::Variant& value) {
    value.clear();
    return QvCore::kErrNotHandled;
}

QvCore::String EventTarget::resolveEngineName(const QvCore::Variant& handler,
                                              const QvCore::String& engineName) {
    if (isScriptFunction(handler))
        if (QvScript::Engine* engine = handler.getVarnexEngine()) return engine->getName();
    return engineName;
}

bool EventTarget::addEventListener(const QvCore::String& type, const QvCore::Variant& handler,
                                   bool capture, const QvCore::String& engineName) {
    const QvCore::String engine = resolveEngineName(handler, engineName);
    EventListenerList* list = findList(type);
    if (list) {
        if (list->findMatch(type, handler, engine, capture)) return false;
    } else {
        mLists.set(type, std::make_unique<EventListenerList>());
        list = findList(type);
    }
    auto record = std::make_unique<EventHandlerData>(type, handler, engine, capture);
    // Outside a dispatch the record takes part at once; during one it waits for the purge.
    if (list->depth == 0)
        record->setState(EventHandlerData::kLive);
    else
        list->dirty = true;
    list->append(std::move(record));
    return true;
}

bool EventTarget::removeEventListener(const QvCore::String& type, const QvCore::Variant& handler,
                                      bool capture, const QvCore::String& engineName) {
    EventListenerList* list = findList(type);
    if (!list) return false;
    const QvCore::String engine = resolveEngineName(handler, engineName);
    EventHandlerData* record = list->findMatch(type, handler, engine, capture);
    if (!record) return false;
    record->setState(EventHandlerData::kRemoved);
    list->dirty = true;
    purgeList(*list);
    return true;
}

void EventTarget::purgeList(EventListenerList& list) {
    if (list.depth != 0 || !list.dirty) return;
    list.compact();
}

// ---- Script methods ----

int EventTarget::call(QvCore::LiveObject& owner, std::uint32_t id, const QvCore::Array& args,
                      QvCore::Variant& result, QvCore::Error* error) {
    switch (id) {
    case kAddEventListenerID:
    case kRemoveEventListenerID: {
        result.clear();
        if (args.length() < 2) {
            if (id == kAddEventListenerID) return 0; // silently nothing, as scripts expect
            return setError(QvCore::kErrMissingArgument, id, error);
        }
        const QvCore::String type = args[0].toString();
        const bool capture = args[2].toBoolean();
        const bool done = id == kAddEventListenerID
                              ? addEventListener(type, args[1], capture, currentEngineName())
                              : removeEventListener(type, args[1], capture, currentEngineName());
        result = QvCore::Variant(done);
        return 0;
    }
    case kDispatchEventID: {
        result.clear();
        QvCore::LiveObject* object = args[0].getLiveObject();
        auto* event =
            object ? static_cast<EventObject*>(object->getAs(EventObject::kClassID)) : nullptr;
        if (!event) return 0;
        QvCore::Variant keep(object); // the listeners may drop the script's reference
        const int code = event->dispatch(owner, error);
        // A listener's "not mine" must not read as this component's: the routing would pass
        // the call on and lose the listener's error.
        if (code == QvCore::kErrNotHandled) return QvCore::kErrGeneral;
        if (code != 0) return code;
        result = QvCore::Variant(!event->isDefaultPrevented());
        return 0;
    }
    default: return QvCore::LiveComponent::call(owner, id, args, result, error);
    }
}

// ---- Dispatch ----

namespace {

// One node of the event path with the list it is dispatched through. Holds the node and its
// target component for the whole dispatch, so that listeners cannot destroy either.
struct PathNode {
    QvCore::LiveObject* node;
    EventTarget* component;
    EventListenerList* list;
};

// Deep trees are rare: a usual path takes no allocation.
constexpr std::size_t kUsualPathLength = 16;

class EventPath {
public:
    EventPath() = default;
    EventPath(const EventPath&) = delete;
    EventPath& operator=(const EventPath&) = delete;
    // Step 6, also when an exception passes: references dropped, lists unmarked.
    ~EventPath() {
        for (std::size_t i = 0; i < mNodes.size(); ++i) {
            PathNode& entry = mNodes[i];
            --entry.list->depth;
            entry.component->release();
            entry.node->release();
        }
    }

    void append(QvCore::LiveObject& node, EventTarget& component, EventListenerList& list) {
        mNodes.push_back({&node, &component, &list}); // first: it is all that can throw
        node.addRef();
        component.addRef();
        ++list.depth;
    }
    bool isEmpty() const { return mNodes.empty(); }
    int size() const { return static_cast<int>(mNodes.size()); }
    const PathNode& operator[](int index) const { return mNodes[static_cast<std::size_t>(index)]; }
    // Step 3: listeners added during the capture phase take part from here on.
    void purgeLists() {
        for (std::size_t i = 0; i < mNodes.size(); ++i) {
            EventListenerList& list = *mNodes[i].list;
            --list.depth;
            EventTarget::purgeList(list);
            ++list.depth;
        }
    }

private:
    boost::container::small_vector<PathNode, kUsualPathLength> mNodes;
};

// Step 1: the target, then each parent read through the target component's parent property,
// keeping the nodes that have a list for the type. Ends at the first value that is not a live
// object, at a failing read, and at a node met before (a parent chain that loops).
void buildPath(EventPath& path, EventObject& event, QvCore::LiveObject& target,
               const EventTarget& targetComponent) {
    const std::uint32_t parentID = targetComponent.getParentPropertyID();
    const bool wholePath = event.capturesEvent() || event.bubbles();
    boost::container::small_vector<const QvCore::LiveObject*, kUsualPathLength> visited;
    QvCore::Variant current(&target);
    while (QvCore::LiveObject* node = current.getLiveObject()) {
        visited.push_back(node);
        EventTarget* component = EventTarget::getEventTargetComponent(*node);
        if (component)
            if (EventListenerList* list = component->findList(event.getType()))
                path.append(*node, *component, *list);
        if (!wholePath) break;
        QvCore::Variant parent;
        const int code = parentID != 0 ? node->get(parentID, parent)
                         : component   ? component->getParent(*node, parent)
                                       : QvCore::kErrNotHandled;
        if (code != 0) break;
        QvCore::LiveObject* next = parent.getLiveObject();
        if (!next || std::find(visited.begin(), visited.end(), next) != visited.end()) break;
        current = std::move(parent);
    }
}

// Runs the listeners of one node for a phase with args (the event): the code of the last one that
// ran (0 when none), with its error entries in lastError.
int runListeners(const PathNode& entry, const QvCore::Array& args, bool capture,
                 QvCore::Error& lastError) {
    const QvCore::Variant thisNode(entry.node);
    auto& records = entry.list->records;
    int code = 0;
    // By index, re-reading the length: listeners may append records (they stay pending).
    for (std::size_t i = 0; i < records.size(); ++i) {
        EventHandlerData& record = *records[i];
        if (record.isCapture() != capture || record.getState() != EventHandlerData::kLive) continue;
        QvScript::Engine* engine = record.findEngine();
        if (!engine) continue;
        // Engine::call takes what it needs of the function before any script runs, so the
        // record's own handler is passed although the listener may change it.
        const QvCore::Variant& handler = record.getHandler();
        if (handler.isUndefined()) {
            EventMessage message(record.getType(), handler, engine);
            if (entry.node->notify(message)) entry.list->setHandler(record, message.getHandler());
            continue;
        }
        if (handler.isNull()) continue;
        QvCore::Variant result;
        lastError.clear(); // it tells of the last listener that ran
        if (record.hasScriptFunction())
            code = engine->call(handler, thisNode, args, result, &lastError);
        else
            code = engine->evaluate(handler.toString(), thisNode, result, &lastError);
    }
    return code;
}

// Whether a phase would run any listener of the node (those of the other phase and those not
// yet live do not run).
bool hasListenersFor(const PathNode& entry, bool capture) {
    for (const auto& record : entry.list->records)
        if (record->isCapture() == capture && record->getState() == EventHandlerData::kLive)
            return true;
    return false;
}

// Runs one phase over the path in the given direction, skipping the target and the nodes
// without listeners for it (nothing could see the event at them).
void runPhase(const EventPath& path, EventObject& event, const QvCore::Array& args,
              QvCore::LiveObject& target, EventObject::Phase phase, bool outward) {
    const bool capture = phase == EventObject::kCapturingPhase;
    const int count = path.size();
    for (int step = 0; step < count && !event.isStopped(); ++step) {
        const PathNode& entry = path[outward ? step : count - 1 - step];
        if (entry.node == &target || !hasListenersFor(entry, capture)) continue;
        event.setPhase(phase);
        event.setCurrentTarget(entry.node);
        QvCore::Error ignored; // errors outside the target phase do not stop the dispatch
        runListeners(entry, args, capture, ignored);
    }
}

// Step 6 for the event's own fields, also when an exception passes.
struct EventReset {
    EventObject& event;
    ~EventReset() {
        event.setCurrentTarget(nullptr);
        event.setPhase(EventObject::kNotDispatching);
    }
};

} // namespace

// Steps: 1 the path, its nodes held and their lists marked; 2 the capture phase, outside in;
// 3 listeners added during the capture take part from here on; 4 the target phase, unless
// stopped; 5 the bubble phase, inside out, after a target phase that succeeded; 6 on every exit
// the event's phase and current target reset, the nodes released and the lists unmarked.
int EventTarget::dispatchThroughPath(EventObject& event, QvCore::LiveObject& target,
                                     QvCore::Error* error) {
    EventTarget* targetComponent = getEventTargetComponent(target);
    if (!targetComponent) return QvCore::kErrNotPossible;
    EventReset reset{event};
    EventPath path; // step 1
    buildPath(path, event, target, *targetComponent);
    if (path.isEmpty()) return 0;

    QvCore::Array args; // the event, moved in: a list from braces would copy it
    args.reserve(1);
    args.append(QvCore::Variant(static_cast<QvCore::LiveObject*>(&event)));
    if (event.capturesEvent())
        runPhase(path, event, args, target, EventObject::kCapturingPhase, false);
    path.purgeLists(); // step 3

    int code = 0;
    if (!event.isStopped() && path[0].node == &target) {
        event.setPhase(EventObject::kAtTarget);
        event.setCurrentTarget(&target);
        QvCore::Error targetError;
        code = runListeners(path[0], args, false, targetError);
        if (code != 0 && error) error->push(targetError);
    }
    if (code == 0 && event.bubbles())
        runPhase(path, event, args, target, EventObject::kBubblingPhase, true);
    return code;
}

} // namespace QvObjects
