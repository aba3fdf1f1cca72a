// LiveObjectNames.cpp: the live object's names and ids, members by name, enumeration and
// callbacks.
#include "qvcore/LiveObject.h"

#include "qvcore/Array.h"
#include "qvcore/Error.h"
#include "qvcore/ErrorCodes.h"
#include "qvcore/LiveComponent.h"
#include "qvcore/MemberStore.h"
#include "qvcore/ScriptObject.h"
#include "qvcore/Variant.h"

#include <typeinfo>

namespace QvCore {

namespace {
constexpr std::uint32_t kNoID = 0xFFFFFFFFu; // a cached "no table declares this name"
constexpr int kNameCacheLimit = 1024;

// A dynamic member's flags: read/write, the attribute bits of the put that made it, and every
// selection bit unless the put asked for a hidden member.
std::uint32_t dynamicFlags(std::uint32_t putFlags) {
    std::uint32_t attributes = putFlags & kFlagTypeMask & ~kFlagKindMask;
    std::uint32_t selection = (putFlags & kPutHidden) ? 0u : std::uint32_t{kFlagSelectionMask};
    return kInfoReadWrite | attributes | selection;
}

int pushForName(int code, const String& name, Error* error) {
    if (error) error->push(code, name);
    return code;
}
} // namespace

// ---- Names and ids ----

std::uint32_t LiveObject::declaredID(const String& name) {
    std::uint32_t id = 0;
    for (auto it = mComponents.rbegin(); it != mComponents.rend(); ++it)
        if ((*it)->getIDForName(name, id, kLookupOnly) == 0) return id;
    LivePropertyManager* manager = getPropertyManager();
    if (manager && manager->getIDForName(name, id) == 0) return id;
    return kNoID;
}

int LiveObject::findID(const String& name, std::uint32_t& id) {
    // Declared names: components (last attached first), then the own table; cached per object.
    if (!mComponents.empty() || getPropertyManager()) {
        THashTable<std::uint32_t>& names = checkCaches().names;
        std::uint32_t cached = kNoID;
        if (!names.find(name, cached)) {
            cached = declaredID(name);
            if (names.length() < kNameCacheLimit) names.set(name, cached);
        }
        if (cached != kNoID) {
            id = cached;
            return 0;
        }
    }
    if (mMembers) {
        if (const MemberStore::Member* member = mMembers->findName(name, hashText(name))) {
            id = member->id;
            return 0;
        }
    }
    return kErrNotHandled;
}

int LiveObject::getIDForName(const String& name, std::uint32_t& id, std::uint32_t flags) {
    if (findID(name, id) == 0) return 0;
    if (flags & kLookupOnly) return kErrNotHandled;
    id = members().addDynamic(name, hashText(name), dynamicFlags(0)).id;
    return 0;
}

int LiveObject::createIDForName(const String& name, std::uint32_t& id, std::uint32_t flags) {
    return getIDForName(name, id, flags & ~kLookupOnly);
}

int LiveObject::getNameForID(std::uint32_t id, String& name, std::uint32_t mask) {
    for (auto it = mComponents.rbegin(); it != mComponents.rend(); ++it)
        if ((*it)->getNameForID(id, name, mask) == 0) return 0;
    if (LivePropertyManager* manager = getPropertyManager())
        if (manager->getNameForID(id, name, mask) == 0) return 0;
    if (mMembers) {
        const MemberStore::Member* member = mMembers->find(id);
        if (member && member->dynamic && isSelected(member->flags, mask)) {
            name = member->name;
            return 0;
        }
    }
    return kErrNotHandled;
}

int LiveObject::deleteID(std::uint32_t id) {
    if (mMembers) {
        const MemberStore::Member* member = mMembers->find(id);
        if (member && member->dynamic) {
            mMembers->remove(id);
            return 0;
        }
    }
    return getType(id) != kInfoNone ? kErrReadOnly : kErrNotHandled;
}

InfoType LiveObject::getType(std::uint32_t id) {
    for (auto it = mComponents.rbegin(); it != mComponents.rend(); ++it)
        if (InfoType type = (*it)->getType(id)) return type;
    if (std::uint32_t flags = ownFlags(id)) return static_cast<InfoType>(flags & kFlagTypeMask);
    if (mMembers)
        if (const MemberStore::Member* member = mMembers->find(id))
            return static_cast<InfoType>(member->flags & kFlagTypeMask);
    return kInfoNone;
}

int LiveObject::enumerate(std::vector<std::uint32_t>& ids, std::uint32_t mask) {
    bool declared = mask & kEnumDeclared;
    bool dynamic = mask & kEnumDynamic;
    if (!declared && !dynamic) declared = dynamic = true;
    if (declared) {
        std::vector<std::uint32_t> found;
        if (LivePropertyManager* manager = getPropertyManager()) manager->enumerate(found, mask);
        for (LiveComponent* component : mComponents)
            component->enumerate(found, mask);
        SparseArray<bool> seen; // several tables may declare one id
        for (std::uint32_t id : found) {
            bool& already = seen[id];
            if (!already) ids.push_back(id);
            already = true;
        }
    }
    if (dynamic && mMembers) mMembers->enumerateDynamic(ids, mask);
    return 0;
}

int LiveObject::getObjectProperties(THashTable<Variant>& properties, std::uint32_t mask) {
    std::vector<std::uint32_t> ids;
    enumerate(ids, mask);
    for (std::uint32_t id : ids) {
        String name;
        Variant value;
        if (getNameForID(id, name, mask) != 0) continue;
        if (get(id, value, nullptr) == 0) properties.set(name, value);
    }
    return 0;
}

// ---- Members by name ----

int LiveObject::get(const String& name, Variant& value, Error* error) {
    // A plain object of the runtime's own class (no derived class can have changed how names
    // map to ids or how ids are answered) holds only dynamic members: the member found by its
    // name is the one its id would reach, so it is read at once. The class is told by the
    // address of its type record, which costs no name comparison; should two records exist,
    // the object merely takes the general way.
    if (mComponents.empty() && !getPropertyManager() && &typeid(*this) == &typeid(LiveObject)) {
        if (const MemberStore::Member* member =
                mMembers ? mMembers->findName(name, hashText(name)) : nullptr) {
            value = member->value;
            return 0;
        }
        value.clear();
        return pushForName(kErrNotHandled, name, error);
    }
    std::uint32_t id = 0;
    if (getIDForName(name, id, kLookupOnly) != 0) {
        value.clear();
        return pushForName(kErrNotHandled, name, error);
    }
    return get(id, value, error);
}

int LiveObject::put(const String& name, const Variant& value, Error* error,
                    std::uint32_t putFlags) {
    std::uint32_t id = 0;
    if (getIDForName(name, id, kLookupOnly) == 0) return put(id, value, error);
    // The new member is written through put by id, so that a class that checks its writes sees
    // this one too; a refused write leaves no member behind.
    id = members().addDynamic(name, hashText(name), dynamicFlags(putFlags)).id;
    int code = put(id, value, error);
    if (code != 0) mMembers->remove(id);
    return code;
}

int LiveObject::call(const String& name, const Array& args, Variant& result, Error* error) {
    std::uint32_t id = 0;
    if (getIDForName(name, id, kLookupOnly) != 0) {
        result.clear();
        return pushForName(kErrNotAFunction, name, error);
    }
    return call(id, args, result, error);
}

// ---- Callbacks ----

bool LiveObject::canInvoke(const String& name) {
    Variant value;
    return get(name, value, nullptr) == 0 && value.isScriptObject() &&
           value.getScriptObject()->isCallable();
}

int LiveObject::invoke(const String& name, const Array& args, Variant& result, Error* error) {
    result.clear();
    Variant function;
    if (get(name, function, nullptr) != 0 || !function.isScriptObject() ||
        !function.getScriptObject()->isCallable())
        return kErrNotAFunction;
    return function.getScriptObject()->call(Variant(this), args, result, error);
}

} // namespace QvCore
