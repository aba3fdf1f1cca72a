// ChildrenArray.cpp: the children collection: filling, look-ups by name, and dropping elements
// that go away.
#include "model/ChildrenArray.h"

#include "model/ElementBase.h"
#include "model/PropertyIds.h"
#include "qvcore/LiveComponent.h"

namespace Trelis {

// ---- Construction ----

ChildrenArray* ChildrenArray::create(ElementBase& owner) {
    auto* collection = new ChildrenArray(&owner);
    const auto& children = owner.getChildren();
    for (int i = children.length() - 1; i >= 0; --i)
        collection->putByIndex(static_cast<std::uint32_t>(i),
                               QvCore::Variant(static_cast<QvCore::LiveObject*>(children[i])),
                               nullptr);
    return collection;
}

ChildrenArray::ChildrenArray(ElementBase* owner) : mOwner(owner) {
    if (!mOwner) return;
    listenTo(*mOwner);
    mNameComponent = mOwner->getComponent(kWzProperty_AddNamedChild);
    if (mNameComponent) mNameComponent->addRef();
}

ChildrenArray::~ChildrenArray() {
    stopListeningToAll();
    if (mNameComponent) mNameComponent->release();
}

void ChildrenArray::forgetOwner() {
    mOwner = nullptr;
    if (mNameComponent) std::exchange(mNameComponent, nullptr)->release();
}

// ---- Members ----

int ChildrenArray::get(std::uint32_t id, QvCore::Variant& value, QvCore::Error* error) {
    if (mOwner && mNameComponent && mNameComponent->get(*mOwner, id, value, nullptr) == 0) return 0;
    return QvCore::LiveArray::get(id, value, error);
}

int ChildrenArray::getIDForName(const QvCore::String& name, std::uint32_t& id,
                                std::uint32_t flags) {
    if (mNameComponent && mNameComponent->getIDForName(name, id, flags) == 0 && id != 0) return 0;
    return QvCore::LiveArray::getIDForName(name, id, flags);
}

int ChildrenArray::getNameForID(std::uint32_t id, QvCore::String& name, std::uint32_t mask) {
    if (mNameComponent && mNameComponent->getNameForID(id, name, mask) == 0 && !name.isEmpty())
        return 0;
    return QvCore::LiveArray::getNameForID(id, name, mask);
}

QvCore::InfoType ChildrenArray::getType(std::uint32_t) {
    return QvCore::kInfoReadOnly;
}

int ChildrenArray::putByIndex(std::uint32_t index, const QvCore::Variant& value,
                              QvCore::Error* error) {
    const int code = QvCore::LiveArray::putByIndex(index, value, error);
    if (code == 0 && mEnabled && value.getLiveObject()) listenTo(*value.getLiveObject());
    return code;
}

// ---- Elements that go away ----

bool ChildrenArray::notify(QvCore::DataMessage& message) {
    const std::uint32_t id = message.getID();
    if (id != kMsgDeleted && id != kMsgInvalidated) return false;
    if (mOwner && message.getSender() == static_cast<QvCore::Broadcaster*>(mOwner)) {
        stopListeningToAll();
        putLength(0, nullptr);
        forgetOwner();
        invalidate();
    } else {
        removeItemOf(message.getSender());
    }
    return false; // others hear it too
}

void ChildrenArray::removeItemOf(QvCore::Broadcaster* sender) {
    QvCore::Array& items = getArray();
    for (int i = 0; i < items.length(); ++i) {
        QvCore::LiveObject* object = items[i].getLiveObject();
        if (!object || static_cast<QvCore::Broadcaster*>(object) != sender) continue;
        stopListening(*object);
        mEnabled = false;
        for (int j = i; j + 1 < items.length(); ++j)
            items.set(j, items[j + 1]);
        putLength(static_cast<std::uint32_t>(items.length() - 1), nullptr);
        mEnabled = true;
        return;
    }
}

} // namespace Trelis
