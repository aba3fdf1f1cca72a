// LiveObject.cpp: the live object's lifecycle, components, member routing by id, auto-store and
// construction.
#include "qvcore/LiveObject.h"

#include "qvcore/Array.h"
#include "qvcore/Error.h"
#include "qvcore/ErrorCodes.h"
#include "qvcore/LiveComponent.h"
#include "qvcore/MemberStore.h"
#include "qvcore/ObjectLiteralParser.h"
#include "qvcore/ScriptObject.h"
#include "qvcore/Variant.h"

#include <algorithm>
#include <utility>

namespace QvCore {

namespace {
// Route caches only grow with the ids asked for; a script cycling through many dynamic members
// would grow them without end, so they start over past this size.
constexpr int kRouteCacheLimit = 4096;

// A component that answered "not mine" may have pushed that answer; the next one's answer is
// what counts, so the entries it pushed are taken back.
void dropEntriesAfter(Error* error, std::size_t count) {
    if (!error || error->size() <= count) return;
    Error kept;
    for (std::size_t i = 0; i < count; ++i)
        kept.push((*error)[i]);
    if (const ErrorInfo* info = error->getError()) kept.setErrorInfo(*info);
    static_cast<Error&>(*error) = std::move(kept);
}

// Keeps a component alive while it answers: it may detach itself (a role component dropped by a
// type change) and so drop the object's reference.
class ComponentHold {
public:
    explicit ComponentHold(LiveComponent* component) : mComponent(component) {
        component->addRef();
    }
    ComponentHold(const ComponentHold&) = delete;
    ComponentHold& operator=(const ComponentHold&) = delete;
    ~ComponentHold() { mComponent->release(); }

private:
    LiveComponent* mComponent;
};

bool isCallable(const Variant& value) {
    return value.isScriptObject() && value.getScriptObject()->isCallable();
}
} // namespace

// ---- Auto-store binding ----

// Listens to the owner so that the binding ends when the owner goes.
class LiveObject::AutostoreLink : public Listener {
public:
    AutostoreLink(LiveObject& owner, std::uint32_t id) : mOwner(&owner), mID(id) {
        owner.addListener(this);
    }
    bool notify(DataMessage& message) override {
        if (message.getID() == kMsgDeleted && mOwner &&
            message.getSender() == static_cast<Broadcaster*>(mOwner)) {
            stopListening(*mOwner);
            mOwner = nullptr;
        }
        return false;
    }
    LiveObject* owner() const { return mOwner; }
    std::uint32_t id() const { return mID; }

private:
    LiveObject* mOwner;
    std::uint32_t mID;
};

// ---- Lifecycle ----

LiveObject::LiveObject(String className) : mClassName(std::move(className)) {}

LiveObject::~LiveObject() {
    mDying = true; // a listener's release during 'DELE' must not destroy us twice
    if (!mDeleteSent) broadcastDeleted();
    mAutostore.reset();
    std::vector<LiveComponent*> components = std::move(mComponents);
    for (auto it = components.rbegin(); it != components.rend(); ++it)
        (*it)->release();
}

void LiveObject::destroyOnLastRelease() {
    if (mDying) return;
    mDying = true;
    if (!mDeleteSent) broadcastDeleted();
    // A listener that kept a reference during 'DELE' keeps the object; it goes with that one.
    if (getRefCount() > 0) {
        mDying = false;
        return;
    }
    delete this;
}

void LiveObject::broadcastDeleted() {
    mDeleteSent = true;
    broadcast(kMsgDeleted);
}

void LiveObject::invalidate() {
    if (!isValid()) return;
    LiveBase::invalidate();
    broadcast(kMsgInvalidated);
}

String LiveObject::toString() const {
    return String("[object ") + (mClassName.isEmpty() ? String("Object") : mClassName) + "]";
}

bool LiveObject::notify(DataMessage&) {
    return false;
}

// ---- Components ----

int LiveObject::addComponent(LiveComponent* component) {
    if (!component ||
        std::find(mComponents.begin(), mComponents.end(), component) != mComponents.end())
        return 0;
    component->addRef();
    mComponents.push_back(component);
    dropCaches();
    return 0;
}

int LiveObject::removeComponent(LiveComponent* component) {
    auto found = std::find(mComponents.begin(), mComponents.end(), component);
    if (found == mComponents.end()) return kErrNotHandled;
    mComponents.erase(found);
    dropCaches();
    component->release();
    return 0;
}

LiveComponent* LiveObject::getComponent(std::uint32_t id, const LiveComponent* after) const {
    return nextComponentFor(id, const_cast<LiveComponent*>(after));
}

LiveComponent* LiveObject::nextComponentFor(std::uint32_t id, LiveComponent* after) const {
    auto it = mComponents.rbegin();
    if (after) {
        it = std::find(mComponents.rbegin(), mComponents.rend(), after);
        if (it == mComponents.rend()) return nullptr; // detached meanwhile
        ++it;
    }
    for (; it != mComponents.rend(); ++it)
        if ((*it)->getType(id) != kInfoNone) return *it;
    return nullptr;
}

LiveComponent* LiveObject::cachedRouteFor(std::uint32_t id) {
    SparseArray<LiveComponent*>& routes = checkCaches().routes;
    if (LiveComponent** cached = routes.find(id)) return *cached;
    LiveComponent* found = nextComponentFor(id, nullptr);
    if (routes.size() >= kRouteCacheLimit) routes.clear();
    routes.set(id, found);
    return found;
}

LiveObject::LookupCaches& LiveObject::renewCaches() {
    if (!mCaches) mCaches = std::make_unique<LookupCaches>();
    const std::uint32_t epoch = LivePropertyManager::getEpoch();
    if (epoch != mCaches->epoch) {
        dropCaches();
        mCaches->epoch = epoch;
    }
    return *mCaches;
}

void LiveObject::dropCaches() {
    if (!mCaches) return;
    mCaches->routes.clear();
    mCaches->names.clear();
}

// ---- Stored members ----

MemberStore& LiveObject::members() {
    if (!mMembers) mMembers = std::make_unique<MemberStore>();
    return *mMembers;
}

std::uint32_t LiveObject::ownFlags(std::uint32_t id) const {
    LivePropertyManager* manager = getPropertyManager();
    return manager ? manager->getFlags(id) : 0;
}

// ---- Members by id ----

int LiveObject::get(std::uint32_t id, Variant& value, Error* error) {
    value.clear();
    std::size_t entries = error ? error->size() : 0;
    for (LiveComponent* c = firstComponentFor(id); c; c = nextComponentFor(id, c)) {
        ComponentHold hold(c);
        int code = c->get(*this, id, value, error);
        if (code != kErrNotHandled) return code;
        dropEntriesAfter(error, entries);
    }
    if (mMembers) {
        if (const MemberStore::Member* member = mMembers->find(id)) {
            value = member->value;
            return 0;
        }
    }
    if (ownFlags(id)) {
        // Declared by the own table and never stored: its type specification's default, if it gives
        // one.
        if (const LivePropertySpec* spec = getPropertyManager()->getSpec(id))
            value = spec->defaultValue;
        return 0;
    }
    return setError(kErrNotHandled, id, error);
}

int LiveObject::put(std::uint32_t id, const Variant& value, Error* error) {
    std::size_t entries = error ? error->size() : 0;
    for (LiveComponent* c = firstComponentFor(id); c; c = nextComponentFor(id, c)) {
        ComponentHold hold(c);
        int code = c->put(*this, id, value, error);
        if (code != kErrNotHandled) return code;
        dropEntriesAfter(error, entries);
    }
    if (mMembers) {
        MemberStore::Member* member = mMembers->find(id);
        if (member && member->dynamic) {
            member->value = value;
            return 0;
        }
    }
    if (std::uint32_t flags = ownFlags(id)) {
        std::uint32_t kind = flags & kFlagKindMask;
        if (kind == kInfoReadOnly || kind == kInfoMethod) return setError(kErrReadOnly, id, error);
        members().declaredValue(id, flags).value = value;
        return 0;
    }
    return setError(kErrNotHandled, id, error);
}

int LiveObject::call(std::uint32_t id, const Array& args, Variant& result, Error* error) {
    result.clear();
    std::size_t entries = error ? error->size() : 0;
    for (LiveComponent* c = firstComponentFor(id); c; c = nextComponentFor(id, c)) {
        ComponentHold hold(c);
        int code = c->call(*this, id, args, result, error);
        if (code != kErrNotHandled) return code;
        dropEntriesAfter(error, entries);
    }
    // A member holding a function runs it with this object as `this`.
    if (mMembers) {
        if (const MemberStore::Member* member = mMembers->find(id)) {
            if (isCallable(member->value)) {
                Variant function = member->value; // the call may replace the member
                return function.getScriptObject()->call(Variant(this), args, result, error);
            }
        }
    }
    return setError(kErrNotAFunction, id, error);
}

// ---- Auto-store ----

void LiveObject::setAutostore(LiveObject& owner, std::uint32_t id) {
    mAutostore = std::make_unique<AutostoreLink>(owner, id);
}

void LiveObject::clearAutostore() {
    mAutostore.reset();
}

int LiveObject::invokeAutostore(Error* error) {
    if (!mAutostore || !mAutostore->owner()) return 0;
    Variant owner(mAutostore->owner()); // the put may drop the owner's last other reference
    std::uint32_t id = mAutostore->id();
    return owner.getLiveObject()->put(id, Variant(this), error);
}

// ---- Construction ----

int LiveObject::createLocal(LiveObject*& out, const String& className, std::uint32_t) {
    out = new LiveObject(className.isEmpty() ? String("Object") : className);
    return 0;
}

int LiveObject::clone(LiveObject*& out) {
    auto* copy = new LiveObject(mClassName);
    copyMembersInto(*copy);
    out = copy;
    return 0;
}

void LiveObject::copyMembersInto(LiveObject& copy) const {
    copy.setPropertyManager(getPropertyManager());
    for (LiveComponent* component : mComponents)
        copy.addComponent(component);
    if (!mMembers) return;
    MemberStore& target = copy.members();
    mMembers->forEach([&](const MemberStore::Member& member) {
        if (member.dynamic)
            target.addDynamic(member.name, member.hash, member.flags).value = member.value;
        else
            target.declaredValue(member.id, member.flags).value = member.value;
    });
}

int LiveObject::initialize(const Array&, Error*) {
    return 0;
}

int LiveObject::parse(const String& text, Error* error, std::uint32_t flags) {
    return ObjectLiteralParser::parseObject(*this, text, error, flags);
}

} // namespace QvCore
