// ChildnameProperties.cpp: publishing and withdrawing the names of a container's children.
#include "model/ChildnameProperties.h"

#include "model/ElementBase.h"
#include "model/PropertyFlags.h"
#include "model/PropertyIds.h"
#include "qvcore/Array.h"
#include "qvcore/ErrorCodes.h"
#include "qvcore/LiveObject.h"

namespace Trelis {

namespace {

constexpr std::uint32_t kPublishedFlags = QvCore::kFlagSelectionMask;

bool isElement(QvCore::LiveObject& object) {
    return object.getAs(ElementBase::kInterfaceID) != nullptr;
}

} // namespace

const QvCore::LivePropertyInfo ChildnameProperties::kRows[] = {
    {nullptr, kWzProperty_AddNamedChild, kFlagsInternalMethod, nullptr},
    {nullptr, kWzProperty_RemoveNamedChild, kFlagsInternalMethod, nullptr},
    {}, // end of table
};

int ChildnameProperties::sInstances = 0;

ChildnameProperties::ChildnameProperties()
    : mManager(std::make_unique<QvCore::LivePropertyManager>(kRows)),
      mNamedChildren(new QvCore::LiveObject()) {
    setPropertyManager(mManager.get());
    ++sInstances;
}

ChildnameProperties::~ChildnameProperties() {
    setPropertyManager(nullptr); // the manager goes with this component
    mNamedChildren->release();
    --sInstances;
}

int ChildnameProperties::get(QvCore::LiveObject& object, std::uint32_t id, QvCore::Variant& value,
                             QvCore::Error* error) {
    value.clear();
    if (!isElement(object)) return QvCore::kErrNotHandled;
    return mNamedChildren->get(id, value, error);
}

int ChildnameProperties::call(QvCore::LiveObject& object, std::uint32_t id,
                              const QvCore::Array& args, QvCore::Variant& result,
                              QvCore::Error* error) {
    result.clear();
    int code = QvCore::kErrNotAFunction;
    if (isElement(object)) {
        if (id == kWzProperty_AddNamedChild)
            code = publish(args);
        else if (id == kWzProperty_RemoveNamedChild)
            code = withdraw(args);
    }
    return code ? setError(code, id, error) : 0;
}

// A name already in use is deleted first, so that its member is made afresh for the new child.
int ChildnameProperties::publish(const QvCore::Array& args) {
    const QvCore::String name = args.length() > 0 ? args[0].toString() : QvCore::String();
    std::uint32_t id = 0;
    if (mNamedChildren->getIDForName(name, id, QvCore::kLookupOnly) == 0)
        mNamedChildren->deleteID(id);
    mNamedChildren->createIDForName(name, id, 0);
    const QvCore::Variant child = args.length() > 1 ? args[1] : QvCore::Variant();
    if (const int code = mNamedChildren->put(id, child)) return code;
    mManager->registerProperty(name.toUTF8().c_str(), id,
                               mNamedChildren->getType(id) | kPublishedFlags);
    return 0;
}

// The row stays in the manager: a later read of the name finds no member.
int ChildnameProperties::withdraw(const QvCore::Array& args) {
    const QvCore::String name = args.length() > 0 ? args[0].toString() : QvCore::String();
    std::uint32_t id = 0;
    if (mNamedChildren->getIDForName(name, id, QvCore::kLookupOnly) != 0)
        return QvCore::kErrNotAFunction;
    const int code = mNamedChildren->put(id, QvCore::Variant());
    mNamedChildren->deleteID(id);
    return code;
}

} // namespace Trelis
