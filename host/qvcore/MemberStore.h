// MemberStore.h: the members a live object stores itself: dynamic members created at run time
// (with a name) and values of ids its own table declares but no code answers.
#pragma once

#include "qvcore/SparseArray.h"
#include "qvcore/String.h"
#include "qvcore/TextIndex.h"
#include "qvcore/Variant.h"

#include <cstdint>
#include <vector>

namespace QvCore {

// Owned by its live object. Members keep the order in which they were created, so that
// enumerations are deterministic. Look-ups by id and by name are hashed.
class MemberStore {
public:
    struct Member {
        std::uint32_t id;
        std::uint32_t flags; // kind, attribute and selection bits, as in a table row
        bool dynamic;        // created at run time, with a name
        String name;         // dynamic members only
        std::size_t hash;
        Variant value;
    };

    // Ids of dynamic members: above every FourCC made of ASCII characters, unique process-wide,
    // so that an id never names two members (a component may publish another object's ids).
    static std::uint32_t newDynamicID();

    Member* find(std::uint32_t id);
    Member* findName(const String& name, std::size_t hash);
    // Creates a dynamic member with an undefined value.
    Member& addDynamic(const String& name, std::size_t hash, std::uint32_t flags);
    // The stored value of a declared id, created undefined.
    Member& declaredValue(std::uint32_t id, std::uint32_t flags);
    bool remove(std::uint32_t id);

    const std::vector<Member>& members() const { return mMembers; }
    // Appends dynamic member ids whose flags the mask selects, in creation order.
    void enumerateDynamic(std::vector<std::uint32_t>& ids, std::uint32_t mask) const;

private:
    void rebuildIndexes();

    std::vector<Member> mMembers;
    SparseArray<int> mByID;
    TextIndex mByName;
};

} // namespace QvCore
