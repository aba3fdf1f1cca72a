// LiveArray.cpp: a live object over an array of values.
#include "qvcore/LiveArray.h"

#include "qvcore/ErrorCodes.h"

#include <utility>

namespace QvCore {

namespace {
// Scripts may ask for absurd lengths; the runtime refuses what it could not hold.
constexpr std::uint32_t kMaxLength = 1u << 24;
} // namespace

LiveArray::LiveArray(String className, std::uint32_t lengthID)
    : LiveObject(std::move(className)), mLengthID(lengthID) {}

int LiveArray::putLength(std::uint32_t length, Error* error) {
    if (length > kMaxLength) return setError(kErrOutOfRange, mLengthID, error);
    mItems.setLength(static_cast<int>(length));
    return 0;
}

int LiveArray::getByIndex(std::uint32_t index, Variant& value, Error*) {
    value = index < getLength() ? mItems[static_cast<int>(index)] : Variant();
    return 0;
}

int LiveArray::putByIndex(std::uint32_t index, const Variant& value, Error* error) {
    if (index >= kMaxLength) return setError(kErrOutOfRange, mLengthID, error);
    mItems.set(static_cast<int>(index), value);
    return 0;
}

int LiveArray::clone(LiveObject*& out) {
    auto* copy = new LiveArray(getClassName(), mLengthID);
    copyMembersInto(*copy);
    copy->mItems = mItems;
    out = copy;
    return 0;
}

void* LiveArray::getAs(std::uint32_t id) {
    if (id == kCollectionID) return this;
    if (id == kArrayID) return &mItems;
    return LiveObject::getAs(id);
}

const void* LiveArray::getAs(std::uint32_t id) const {
    if (id == kCollectionID) return this;
    if (id == kArrayID) return &mItems;
    return LiveObject::getAs(id);
}

int LiveArray::get(std::uint32_t id, Variant& value, Error* error) {
    if (id != mLengthID) return LiveObject::get(id, value, error);
    value = Variant(getLength());
    return 0;
}

int LiveArray::put(std::uint32_t id, const Variant& value, Error* error) {
    if (id != mLengthID) return LiveObject::put(id, value, error);
    Variant length = value;
    if (length.convert(Variant::kNumber) != 0 || !length.isUInteger())
        return setError(kErrOutOfRange, id, error);
    return putLength(length.getUInteger(), error);
}

int LiveArray::getIDForName(const String& name, std::uint32_t& id, std::uint32_t flags) {
    if (name == String("length")) {
        id = mLengthID;
        return 0;
    }
    return LiveObject::getIDForName(name, id, flags);
}

int LiveArray::getNameForID(std::uint32_t id, String& name, std::uint32_t mask) {
    if (id == mLengthID) {
        name = "length";
        return 0;
    }
    return LiveObject::getNameForID(id, name, mask);
}

InfoType LiveArray::getType(std::uint32_t id) {
    return id == mLengthID ? kInfoReadWrite : LiveObject::getType(id);
}

} // namespace QvCore
