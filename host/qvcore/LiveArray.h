// LiveArray.h: a live object over an array of values (script class "Collection" and the
// geometry values).
#pragma once

#include "qvcore/Array.h"
#include "qvcore/FourCC.h"
#include "qvcore/LiveObject.h"

#include <cstdint>

namespace QvCore {

// The items are reached by index (getByIndex, putByIndex) and the length by its member id, whose
// script name is "length". Interface ids: ' col' answers the LiveArray, ' arr' its Array.
class LiveArray : public LiveObject {
public:
    static constexpr std::uint32_t kCollectionID = fourCC(" col");
    static constexpr std::uint32_t kArrayID = fourCC(" arr");

    // The class name is taken by value, so that a temporary name is moved in, not copied.
    explicit LiveArray(String className = "Collection", std::uint32_t lengthID = fourCC("lnth"));

    Array& getArray() { return mItems; }
    const Array& getArray() const { return mItems; }
    std::uint32_t getLengthID() const { return mLengthID; }

    virtual std::uint32_t getLength() const { return static_cast<std::uint32_t>(mItems.length()); }
    // Shortens or extends (with undefined); 0.
    virtual int putLength(std::uint32_t length, Error* error);
    // An index past the end reads undefined; 0.
    virtual int getByIndex(std::uint32_t index, Variant& value, Error* error);
    // Stores the value, extending the length when the index is past the end; 0.
    virtual int putByIndex(std::uint32_t index, const Variant& value, Error* error);

    // A LiveArray of the same class, length id, items and members.
    int clone(LiveObject*& out) override;

    // Same length and equal items, by the runtime's variant comparison.
    bool hasEqualItems(const LiveArray& other) const { return mItems == other.mItems; }

    // The length member ("length", read/write) on top of LiveObject's members.
    using LiveObject::call;
    using LiveObject::get;
    using LiveObject::put;
    void* getAs(std::uint32_t id) override;
    const void* getAs(std::uint32_t id) const override;
    int get(std::uint32_t id, Variant& value, Error* error = nullptr) override;
    int put(std::uint32_t id, const Variant& value, Error* error = nullptr) override;
    int getIDForName(const String& name, std::uint32_t& id, std::uint32_t flags) override;
    int getNameForID(std::uint32_t id, String& name, std::uint32_t mask) override;
    InfoType getType(std::uint32_t id) override;

private:
    Array mItems;
    std::uint32_t mLengthID;
};

} // namespace QvCore
