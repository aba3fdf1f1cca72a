// ChildrenArray.h: the script collection of an element's children ("Collection").
#pragma once

#include "qvcore/LiveArray.h"

namespace Trelis {

class ElementBase;

// A snapshot of an element's children made for one read of `children`; whoever reads it holds
// it. It listens to its owner and to each element in it, and drops an element (or everything,
// for the owner) when it is invalidated or deleted. Named children are found under their names
// through the owner's child-name component, on which it holds a reference.
class ChildrenArray : public QvCore::LiveArray {
public:
    // The owner's children in order; one reference for the caller.
    static ChildrenArray* create(ElementBase& owner);

    explicit ChildrenArray(ElementBase* owner);
    ~ChildrenArray() override;

    using QvCore::LiveArray::get;
    int get(std::uint32_t id, QvCore::Variant& value, QvCore::Error* error = nullptr) override;
    int getIDForName(const QvCore::String& name, std::uint32_t& id, std::uint32_t flags) override;
    int getNameForID(std::uint32_t id, QvCore::String& name, std::uint32_t mask) override;
    QvCore::InfoType getType(std::uint32_t id) override;
    int putByIndex(std::uint32_t index, const QvCore::Variant& value,
                   QvCore::Error* error) override;
    bool notify(QvCore::DataMessage& message) override;

private:
    void forgetOwner();
    void removeItemOf(QvCore::Broadcaster* sender);

    ElementBase* mOwner;                             // not counted; forgotten when it goes
    QvCore::LiveComponent* mNameComponent = nullptr; // one reference
    bool mEnabled = true;
};

} // namespace Trelis
