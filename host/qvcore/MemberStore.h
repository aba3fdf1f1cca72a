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
// enumerations are deterministic. Look-ups by id and by name are hashed once there are more
// than a few members; a few are found by a scan, which spares most objects the indexes' memory.
// A removed member stays
// in place, marked, until removed ones are the majority: removal costs no more than a store,
// however many members a script deletes.
class MemberStore {
public:
    struct Member {
        std::uint32_t id;
        std::uint32_t flags; // kind, attribute and selection bits, as in a table row
        bool dynamic;        // created at run time, with a name
        String name;         // dynamic members only
        std::size_t hash;
        Variant value;
        bool removed = false; // left in place until the store compacts
    };

    // Ids of dynamic members: above every FourCC made of ASCII characters, unique process-wide,
    // so that an id never names two members (a component may publish another object's ids).
    static std::uint32_t newDynamicID();

    Member* find(std::uint32_t id) {
        if (mIndexed) {
            int* at = mByID.find(id);
            return at ? &mMembers[static_cast<std::size_t>(*at)] : nullptr;
        }
        for (Member& member : mMembers)
            if (!member.removed && member.id == id) return &member;
        return nullptr;
    }
    Member* findName(const String& name, std::size_t hash);
    // Creates a dynamic member with an undefined value.
    Member& addDynamic(const String& name, std::size_t hash, std::uint32_t flags);
    // The stored value of a declared id, created undefined.
    Member& declaredValue(std::uint32_t id, std::uint32_t flags);
    bool remove(std::uint32_t id);

    // Calls fn(member) for every member in creation order.
    template <class Fn> void forEach(Fn&& fn) const {
        for (const Member& member : mMembers)
            if (!member.removed) fn(member);
    }
    // Appends dynamic member ids whose flags the mask selects, in creation order.
    void enumerateDynamic(std::vector<std::uint32_t>& ids, std::uint32_t mask) const;

private:
    static constexpr std::size_t kScanLimit = 8; // members found by a scan, without indexes

    void compact();
    void buildIndexes();
    void index(std::size_t position);

    std::vector<Member> mMembers;
    std::size_t mRemoved = 0;
    bool mIndexed = false;
    SparseArray<int> mByID;
    TextIndex mByName;
};

} // namespace QvCore
