// ElementBaseCreation.cpp: creation arguments and properties, inherited values, and the
// element written back as source text.
#include "model/ElementBase.h"

#include "model/ArgumentHelpers.h"
#include "model/PropertyIds.h"
#include "model/RuntimeError.h"
#include "qvcore/Error.h"
#include "qvcore/ErrorCodes.h"
#include "qvcore/LivePropertyManager.h"

namespace Trelis {

namespace {

// What getObjectProperties copies from the creation-properties object.
constexpr std::uint32_t kCopyMask = 0x64010000;
constexpr std::uint32_t kTableRowsMask = 0x20ff0000;
constexpr std::uint32_t kParseFlags = 0x10000;

} // namespace

// ---- Creation arguments ----

bool ElementBase::putArgument(std::uint32_t id, int index, const QvCore::Array& arguments,
                              int* code) {
    if (index < 0 || index >= arguments.length() || arguments[index].isUndefined()) return false;
    const int result = put(id, arguments[index]);
    if (code) *code = result;
    return true;
}

bool ElementBase::putCreationPropertiesArgument(int index, const QvCore::Array& arguments) {
    if (index < 0 || index >= arguments.length()) return false;
    QvCore::LiveObject* properties = variantToLiveObject(arguments[index]);
    if (!properties) return false;
    QvCore::Variant value;
    value.adoptLiveObject(properties);
    return put(kWzProperty_CreationProps, value) == 0;
}

void ElementBase::applyCreationProperties() {
    forEachChild(
        [](ElementBase&, ElementBase& child, int, void*) {
            child.applyCreationProperties();
            return 0;
        },
        nullptr);
    QvCore::Variant properties;
    get(kWzProperty_CreationProps, properties);
    QvCore::LiveObject* object = properties.getLiveObject();
    if (!object || object->getObjectProperties(mCreationProperties, kCopyMask) != 0) return;
    if (mName.isEmpty() && mCreationProperties.contains("name")) {
        setPropertyValue(kWzProperty_Name, *mCreationProperties.lookup("name"), false, nullptr);
        mCreationFlags |= kCreatedWithName;
    }
    if (mCreationProperties.contains("style")) mCreationFlags |= kCreatedWithStyle;
    if (mCreationProperties.contains("theme")) mCreationFlags |= kCreatedWithTheme;
}

int ElementBase::setCreationProperty(const QvCore::String& key, const QvCore::Variant& value) {
    std::uint32_t flag = 0;
    if (key == "style")
        flag = kCreatedWithStyle;
    else if (key == "theme")
        flag = kCreatedWithTheme;
    else
        return QvCore::kErrNotHandled;
    mCreationProperties.set(key, value);
    mCreationFlags |= flag;
    return 0;
}

void ElementBase::getCreationProperty(QvCore::Variant& value, const QvCore::String& key,
                                      std::uint32_t flagMask) const {
    value.clear();
    if (flagMask && !(flagMask & mCreationFlags)) return;
    if (const QvCore::Variant* found = mCreationProperties.lookup(key)) value = *found;
}

bool ElementBase::getInheritedProperty(std::uint32_t id, const QvCore::Variant& value,
                                       QvCore::Variant& inherited) const {
    for (ElementBase* ancestor = mParent; ancestor; ancestor = ancestor->mParent) {
        ancestor->get(id, inherited);
        if (inherited.isDefined() && inherited != value) return true;
    }
    inherited.clear();
    return false;
}

// ---- Resource specifications ----

void ElementBase::parseResource(const QvCore::String& specification, QvCore::Error* error) {
    QvCore::Error local; // the position of a failure is wanted even without the caller's list
    QvCore::Error& errors = error ? *error : local;
    int code = QvCore::kErrBadArgument;
    if (specification.find("{") >= 0) {
        code = parse(specification, &errors, kParseFlags);
        if (code == 0) {
            applyCreationProperties();
            return;
        }
    }
    QvCore::String message;
    if (const QvCore::ErrorInfo* where = errors.getError())
        message.print(
            ": Invalid resource format. Error in line %d, at character offset %d, in '%ls'",
            where->getLine(), where->getOffset(), where->getSource().wstr());
    else
        message.print(": Invalid resource format. Error: %ls in '%ls'",
                      QvCore::Error::getErrorDefinition(code).wstr(), specification.wstr());
    throw RuntimeError(QvCore::kErrBadArgument, message);
}

// ---- Source text ----

void ElementBase::toSource(QvCore::String& source) {
    QvCore::String members;
    propertiesToSource(members);
    source = getClassName() + " {" + members + "}";
}

void ElementBase::propertiesToSource(QvCore::String& source) {
    source.clear();
    std::vector<std::uint32_t> ids;
    enumerate(ids, kTableRowsMask);
    bool first = true;
    for (std::uint32_t id : ids) {
        if (!isPropertyDefined(id)) continue;
        QvCore::Variant value;
        if (get(id, value) != 0 || value.isUndefined()) continue;
        if (!first) source += ",";
        first = false;
        QvCore::String name;
        if (getNameForID(id, name, QvCore::kFlagSelectionMask) != 0)
            name.print("%lx", static_cast<unsigned long>(id));
        source += name + ": " + value.toString();
    }
}

} // namespace Trelis
