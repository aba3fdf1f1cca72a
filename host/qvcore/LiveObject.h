// LiveObject.h: the runtime's script object: members by id and name, components, dynamic
// members, callbacks, construction, auto-store, object ids, broadcasts and factories.
#pragma once

#include "qvcore/Broadcaster.h"
#include "qvcore/FourCC.h"
#include "qvcore/HashTable.h"
#include "qvcore/LiveBase.h"
#include "qvcore/LivePropertyManager.h"
#include "qvcore/SparseArray.h"
#include "qvcore/String.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace QvCore {

class MemberStore;

// A script-visible object. Created with one reference held by its creator; destroyed when the
// last reference is released (a stack or member instance must hold its references to the end).
// As a Broadcaster it sends 'loIw' (kMsgInvalidated) when it is invalidated and 'DELE'
// (kMsgDeleted) when it is destroyed: after the last release, while the object is still whole
// (or from ~LiveObject for an object destroyed without release). As a Listener it receives
// messages; derived classes override notify and hand on what they do not handle (do not derive
// from Listener or Broadcaster a second time).
//
// Member routing, for get, put and call by id:
//   1. the attached components whose type for the id is not kInfoNone, the one attached last
//      first; a component answering 2 ("not mine") passes the id to the next;
//   2. the object's stored members: dynamic members (created by a put by name, by
//      createIDForName, or by getIDForName without kLookupOnly) and values of ids declared by
//      the object's own property manager that no code answers (their spec default until put);
//   3. else 2 for get and put ("no such member"), 24 for call, pushed with the id.
// Names resolve in the same order: components (last attached first), own manager, dynamic
// members. Routes and names are cached per object; see LiveComponent for when caches renew.
// Derived classes that override get, put or call by id answer their own ids first and hand the
// others to LiveObject::get/put/call; add `using LiveObject::get;` (put, call) to keep the
// by-name forms visible.
class LiveObject : public LiveBase, public Broadcaster, public Listener {
public:
    static constexpr std::uint32_t kMsgInvalidated = fourCC("loIw");
    static constexpr std::uint32_t kMsgDeleted = fourCC("DELE");
    static constexpr std::uint32_t kFactoryFlags = 0x10000; // a constructible class

    // An empty class name is allowed; plain objects made by the runtime are of class "Object".
    explicit LiveObject(String className = String());
    ~LiveObject() override;

    // ---- Identity ----
    virtual String getClassName() const { return mClassName; }
    // The runtime's equality: identity. Value objects override it.
    virtual bool operator==(const LiveObject& other) const { return this == &other; }
    bool operator!=(const LiveObject& other) const { return !(*this == other); }
    // The text form; the default is "[object <class>]".
    virtual String toString() const;
    // The generation of a value object; part of value-object equality. 0 at first.
    int getObjectID() const { return mObjectID; }
    void setObjectID(int id) { mObjectID = id; }

    // ---- Validity ----
    // Marks the object invalid and broadcasts 'loIw' once (on the change from valid).
    void invalidate() override;

    // ---- Members by id ----
    // Each answers 0 or a code; a failure is pushed onto error (when given) with the id.
    virtual int get(std::uint32_t id, Variant& value, Error* error = nullptr);
    virtual int put(std::uint32_t id, const Variant& value, Error* error = nullptr);
    virtual int call(std::uint32_t id, const Array& args, Variant& result, Error* error = nullptr);

    // ---- Members by name ----
    // get and call: the id for the name (look-up only), then by id; an unknown name gives 2
    // (get) or 24 (call). put: an unknown name creates a dynamic member with putFlags
    // (kPutHidden keeps it out of enumerations; other bits are kept in its type).
    int get(const String& name, Variant& value, Error* error = nullptr);
    int put(const String& name, const Variant& value, Error* error = nullptr,
            std::uint32_t putFlags = 0);
    int call(const String& name, const Array& args, Variant& result, Error* error = nullptr);

    // ---- Names and ids ----
    // 0 with the id, or 2 when the name is unknown and flags hold kLookupOnly; without
    // kLookupOnly an unknown name gets a new dynamic member (undefined) and its id.
    virtual int getIDForName(const String& name, std::uint32_t& id, std::uint32_t flags);
    // The id of the name, creating a dynamic member when there is none; answers 0.
    virtual int createIDForName(const String& name, std::uint32_t& id, std::uint32_t flags = 0);
    // 0 with the name of an id that the mask selects (see isSelected), or 2.
    virtual int getNameForID(std::uint32_t id, String& name, std::uint32_t mask);
    // Deletes a dynamic member: 0, 2 when there is none, 46 for an id a table declares.
    virtual int deleteID(std::uint32_t id);
    // The member's type (kInfoNone when there is no such member). Dynamic members are
    // read/write (2) with the attribute bits of the put that created them.
    virtual InfoType getType(std::uint32_t id);
    // Appends the member ids the mask selects (kEnumDeclared, kEnumDynamic, kEnumNoMethods and
    // selection bits, see LivePropertyManager.h): own table, then components in attachment
    // order, then dynamic members in creation order; each id once. Answers 0.
    virtual int enumerate(std::vector<std::uint32_t>& ids, std::uint32_t mask);
    // Copies every property the mask selects as name -> value (ids without name are skipped).
    int getObjectProperties(THashTable<Variant>& properties, std::uint32_t mask);

    // ---- Callbacks ----
    // Whether the member of that name holds a callable script value.
    bool canInvoke(const String& name);
    // Calls the callback property of that name with this object as `this`: its code, or 24 when
    // there is no callable value under the name (nothing pushed then).
    int invoke(const String& name, const Array& args, Variant& result, Error* error);

    // ---- Construction ----
    // Makes an object for a class name met while text is parsed into this object; out receives
    // one reference owned by the caller. The default makes a plain object of that class name
    // (of class "Object" for an empty name).
    virtual int createLocal(LiveObject*& out, const String& className, std::uint32_t flags);
    // A new object like this one (out holds one reference): the default copies the class name,
    // the property manager, the components and the dynamic members. 22 when it cannot.
    virtual int clone(LiveObject*& out);
    // Takes constructor arguments after clone; the default accepts any and answers 0.
    virtual int initialize(const Array& args, Error* error);
    // Fills the object from object-literal text ("{ text: 'OK', btns: Group { ... } }"): each
    // `name: value` is a put by name, `ClassName { ... }` a createLocal. 0 or a code, with the
    // position of a failure in error.
    int parse(const String& text, Error* error, std::uint32_t flags);

    // ---- Auto-store ----
    // Binds this value object to a member of its owner: invokeAutostore then puts this object
    // back as the owner's member id. The binding does not hold the owner; it ends when the
    // owner is destroyed or when another owner is bound.
    void setAutostore(LiveObject& owner, std::uint32_t id);
    void clearAutostore();
    // 0 without binding; else the owner's put of this object, with its code.
    int invokeAutostore(Error* error);

    // ---- Components ----
    // addComponent takes a reference and routing starts with it; adding an attached component
    // again changes nothing. removeComponent drops it (2 when it was not attached).
    virtual int addComponent(LiveComponent* component);
    virtual int removeComponent(LiveComponent* component);
    // The component asked first for the id, or null; for callers that talk to it directly.
    LiveComponent* getComponentFor(std::uint32_t id) { return firstComponentFor(id); }
    // The first component in answering order (last attached first) after `after` (from the
    // start when null) whose type for the id is not kInfoNone; null when there is none.
    LiveComponent* getComponent(std::uint32_t id, const LiveComponent* after = nullptr) const;
    int getComponentCount() const { return static_cast<int>(mComponents.size()); }

    // ---- Factories ----
    // Registers the prototype as the factory of its class name (taking a reference; replaces an
    // earlier one); flags kFactoryFlags. The prototype answers construction and the static
    // members of its class.
    static int addFactory(LiveObject* prototype, std::uint32_t flags);
    // The registered prototype (no reference added), or null.
    static LiveObject* getFactory(const String& className, std::uint32_t flags = kFactoryFlags);
    // Drops the factory of a class name: 0, or 2 when none was registered.
    static int removeFactory(const String& className);
    // Class names of the registered factories, in registration order.
    static void getFactoryNames(std::vector<String>& names);
    // Changes whenever a factory is added, replaced or removed (starts at 0).
    static std::uint32_t getFactoryEpoch();
    // Constructs an object of a registered class: clone of the prototype, then initialize with
    // the arguments. out holds one reference. 2 for an unknown class, else the codes of clone and
    // initialize.
    static int create(const String& className, const Array& args, LiveObject*& out, Error* error);

    // ---- Listener part ----
    bool notify(DataMessage& message) override;

protected:
    void destroyOnLastRelease() override;
    // What the default clone copies: property manager, components and stored members.
    void copyMembersInto(LiveObject& copy) const;

private:
    class AutostoreLink;
    struct LookupCaches;

    // Routing helpers.
    LiveComponent* firstComponentFor(std::uint32_t id) {
        return mComponents.empty() ? nullptr : cachedRouteFor(id);
    }
    LiveComponent* cachedRouteFor(std::uint32_t id);
    LiveComponent* nextComponentFor(std::uint32_t id, LiveComponent* after) const;
    // The caches, made on first use and emptied when the property tables changed.
    LookupCaches& checkCaches();
    LookupCaches& renewCaches();
    void dropCaches();
    MemberStore& members();
    std::uint32_t ownFlags(std::uint32_t id) const;
    int findID(const String& name, std::uint32_t& id);
    std::uint32_t declaredID(const String& name); // components, then own table; or 0xFFFFFFFF
    void broadcastDeleted();

    String mClassName;
    std::vector<LiveComponent*> mComponents; // attachment order; each holds a reference
    std::unique_ptr<LookupCaches> mCaches;   // only objects that look members up keep them
    std::unique_ptr<MemberStore> mMembers;
    std::unique_ptr<AutostoreLink> mAutostore;
    int mObjectID = 0;
    bool mDying = false;
    bool mDeleteSent = false;
};

// Routes and declared names found before, valid for one epoch of the property tables.
struct LiveObject::LookupCaches {
    SparseArray<LiveComponent*> routes; // id -> first answering component (or null)
    THashTable<std::uint32_t> names;    // declared name -> id (or kNoID)
    std::uint32_t epoch = 0;
};

// Every look-up by name or by id passes here, so the usual case is kept inline.
inline LiveObject::LookupCaches& LiveObject::checkCaches() {
    if (mCaches && mCaches->epoch == LivePropertyManager::getEpoch()) return *mCaches;
    return renewCaches();
}

} // namespace QvCore
