// LiveComponent.h: a part of a live object that answers some of its members.
#pragma once

#include "qvcore/LiveBase.h"
#include "qvcore/LivePropertyManager.h"

#include <cstdint>
#include <vector>

namespace QvCore {

// A component answers the members its property manager declares, for every object it is
// attached to (one component is usually shared by all objects of a kind). An object asks its
// components in reverse order of attachment (the one attached last first); a component that
// answers 2 (kErrNotHandled, "not mine") passes the id on to the next one that declares it.
// Counted like every live object: addComponent takes a reference, removeComponent drops it.
//
// The default look-ups read the manager. A component that overrides them so that its answers
// change at run time must call LivePropertyManager::advanceEpoch() when they change, since
// objects cache where ids and names are routed.
class LiveComponent : public LiveBase {
public:
    LiveComponent() = default;
    explicit LiveComponent(LivePropertyManager* manager) { setPropertyManager(manager); }
    ~LiveComponent() override = default;

    // ---- Members ----
    // Each answers 0 or a code; 2 passes the id on. The defaults answer 2.
    virtual int get(LiveObject& object, std::uint32_t id, Variant& value, Error* error);
    virtual int put(LiveObject& object, std::uint32_t id, const Variant& value, Error* error);
    virtual int call(LiveObject& object, std::uint32_t id, const Array& args, Variant& result,
                     Error* error);

    // ---- Names and types (defaults: the manager's rows) ----
    virtual int getIDForName(const String& name, std::uint32_t& id, std::uint32_t flags);
    virtual int getNameForID(std::uint32_t id, String& name, std::uint32_t mask);
    // kInfoNone for an id the component does not declare; objects route an id to the components
    // whose type for it is not kInfoNone.
    virtual InfoType getType(std::uint32_t id);
    // Appends the declared ids that the mask selects.
    virtual void enumerate(std::vector<std::uint32_t>& ids, std::uint32_t mask);
};

} // namespace QvCore
