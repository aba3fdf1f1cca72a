// EventTarget.h: the event-target component (addEventListener, removeEventListener,
// dispatchEvent) with its listener lists, and the capture, target and bubble dispatch.
#pragma once

#include "model/PropertyComponent.h"
#include "qvcore/HashTable.h"
#include "qvcore/LiveComponent.h"
#include "qvcore/String.h"
#include "qvcore/Variant.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace QvObjects {

class EventHandlerData;
class EventObject;

// The listeners of one event type on one target, in the order they were added. The depth is
// above 0 while a dispatch of this type runs through the target, and no record is deleted then.
// An index by handler keeps the duplicate test of each add from scanning the whole list.
struct EventListenerList {
    EventListenerList();
    ~EventListenerList();

    // The record that matches (EventHandlerData::matches), in any state, or null.
    EventHandlerData* findMatch(const QvCore::String& type, const QvCore::Variant& handler,
                                const QvCore::String& engineName, bool capture) const;
    void append(std::unique_ptr<EventHandlerData> record);
    // Gives a record its handler and files it under the new one.
    void setHandler(EventHandlerData& record, const QvCore::Variant& handler);
    // Deletes the records marked removed and makes pending ones live, keeping the order.
    void compact();

    std::vector<std::unique_ptr<EventHandlerData>> records;
    int depth = 0;
    bool dirty = false;

private:
    static std::size_t keyOf(const QvCore::Variant& handler, bool capture);
    void unindex(const EventHandlerData& record);

    std::unordered_multimap<std::size_t, EventHandlerData*> mIndex;
};

// A counted component, attached to its owner (which holds it) for the owner's life. Listeners
// hold no reference to the owner. Its property manager is shared by all instances.
class EventTarget : public Trelis::PropertyComponent<EventTarget, QvCore::LiveComponent> {
public:
    static const QvCore::LivePropertyInfo kRows[];

    // The component type id: getComponent(kComponentTypeID) finds a live object's target.
    static constexpr std::uint32_t kComponentTypeID = 0x1FF00001;
    // Script method ids.
    static constexpr std::uint32_t kDispatchEventID = 1;
    static constexpr std::uint32_t kAddEventListenerID = 2;
    static constexpr std::uint32_t kRemoveEventListenerID = 3;

    // Events travel to the node that the owner's property parentPropertyID yields; 0 asks
    // getParent instead.
    explicit EventTarget(std::uint32_t parentPropertyID);
    ~EventTarget() override;

    QvCore::InfoType getType(std::uint32_t id) override;
    int call(QvCore::LiveObject& owner, std::uint32_t id, const QvCore::Array& args,
             QvCore::Variant& result, QvCore::Error* error) override;

    // The parent of the owner when no parent property id is given: this class has none (2).
    virtual int getParent(QvCore::LiveObject& owner, QvCore::Variant& value);
    // True when a record was added, false when an equal one exists (in any state). A script
    // function's own engine replaces the given engine name.
    virtual bool addEventListener(const QvCore::String& type, const QvCore::Variant& handler,
                                  bool capture, const QvCore::String& engineName);
    // True when an equal record was found (and is now removed). The engine name is resolved
    // as when adding.
    virtual bool removeEventListener(const QvCore::String& type, const QvCore::Variant& handler,
                                     bool capture, const QvCore::String& engineName);

    std::uint32_t getParentPropertyID() const { return mParentPropertyID; }
    // The list of that type, null when the type has never had a listener here.
    EventListenerList* findList(const QvCore::String& type);
    // The target of a live object, or null.
    static EventTarget* getEventTargetComponent(QvCore::LiveObject& object);

    // The dispatch proper (EventObject::dispatch wraps it): event's target already set.
    // Answers the target phase's code; exceptions pass after the clean-up.
    static int dispatchThroughPath(EventObject& event, QvCore::LiveObject& target,
                                   QvCore::Error* error);

    // Makes pending records live and deletes removed ones, unless a dispatch runs through the
    // list or nothing changed since the last purge.
    static void purgeList(EventListenerList& list);

private:
    static QvCore::String resolveEngineName(const QvCore::Variant& handler,
                                            const QvCore::String& engineName);

    QvCore::THashTable<std::unique_ptr<EventListenerList>> mLists;
    std::uint32_t mParentPropertyID;
};

} // namespace QvObjects
