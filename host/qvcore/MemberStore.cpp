// MemberStore.cpp: dynamic and stored members of a live object.
#include "qvcore/MemberStore.h"

#include "qvcore/LivePropertyManager.h"

#include <atomic>

namespace QvCore {

namespace {
// 0x80000000 and up: a FourCC's first character would have to be outside ASCII.
std::atomic<std::uint32_t> gNextDynamicID{0x80000000u};
} // namespace

std::uint32_t MemberStore::newDynamicID() {
    std::uint32_t id = gNextDynamicID.fetch_add(1, std::memory_order_relaxed);
    // After 2^31 creations the range would wrap into FourCC ids: start the range again.
    if (id < 0x80000000u) {
        gNextDynamicID.store(0x80000001u, std::memory_order_relaxed);
        id = 0x80000000u;
    }
    return id;
}

MemberStore::Member* MemberStore::findName(const String& name, std::size_t hash) {
    if (!mIndexed) {
        for (Member& member : mMembers)
            if (!member.removed && member.dynamic && member.hash == hash && member.name == name)
                return &member;
        return nullptr;
    }
    int at = mByName.find(hash, [&](int position) {
        const Member& member = mMembers[static_cast<std::size_t>(position)];
        return !member.removed && member.name == name;
    });
    return at < 0 ? nullptr : &mMembers[static_cast<std::size_t>(at)];
}

MemberStore::Member& MemberStore::addDynamic(const String& name, std::size_t hash,
                                             std::uint32_t flags) {
    mMembers.push_back(Member{newDynamicID(), flags, true, name, hash, Variant()});
    index(mMembers.size() - 1);
    return mMembers.back();
}

MemberStore::Member& MemberStore::declaredValue(std::uint32_t id, std::uint32_t flags) {
    if (Member* member = find(id)) return *member;
    mMembers.push_back(Member{id, flags, false, String(), 0, Variant()});
    index(mMembers.size() - 1);
    return mMembers.back();
}

bool MemberStore::remove(std::uint32_t id) {
    Member* member = find(id);
    if (!member) return false;
    member->removed = true;
    member->value.clear(); // what it held goes now, not at the next compaction
    if (mIndexed) mByID.remove(id);
    if (++mRemoved * 2 > mMembers.size()) compact();
    return true;
}

void MemberStore::enumerateDynamic(std::vector<std::uint32_t>& ids, std::uint32_t mask) const {
    for (const Member& member : mMembers) {
        if (member.removed || !member.dynamic || !isSelected(member.flags, mask)) continue;
        if ((mask & kEnumNoMethods) && (member.flags & kFlagKindMask) == kInfoMethod) continue;
        ids.push_back(member.id);
    }
}

void MemberStore::compact() {
    std::vector<Member> kept;
    kept.reserve(mMembers.size() - mRemoved);
    for (Member& member : mMembers)
        if (!member.removed) kept.push_back(std::move(member));
    mMembers = std::move(kept);
    mRemoved = 0;
    mIndexed = false;
    mByID.clear();
    mByName.clear();
    if (mMembers.size() > kScanLimit) buildIndexes();
}

void MemberStore::buildIndexes() {
    mIndexed = true;
    for (std::size_t i = 0; i < mMembers.size(); ++i)
        if (!mMembers[i].removed) index(i);
}

// Adds the member at the position to the indexes once they exist, and builds them when the
// store grows past what a scan should cover.
void MemberStore::index(std::size_t position) {
    if (!mIndexed) {
        if (mMembers.size() > kScanLimit) buildIndexes();
        return;
    }
    const Member& member = mMembers[position];
    mByID.set(member.id, static_cast<int>(position));
    if (member.dynamic) mByName.insert(member.hash, static_cast<int>(position));
}

} // namespace QvCore
