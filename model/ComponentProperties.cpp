// ComponentProperties.cpp: the shared element members, their checks and forms, and toSource.
#include "model/ComponentProperties.h"

#include "model/ArgumentHelpers.h"
#include "model/ElementBase.h"
#include "model/ErrorCodes.h"
#include "model/PropertyFlags.h"
#include "model/PropertyIds.h"
#include "model/RuntimeError.h"
#include "model/TrelisBase.h"
#include "model/UIWidget.h"
#include "qvcore/ErrorCodes.h"

namespace Trelis {

namespace {

constexpr std::uint32_t kNameLookupMask = 0x10000;

// The constants object the global object publishes under the name; it holds one reference.
QvCore::Variant getConstants(const char* name) {
    QvCore::Variant constants;
    TrelisBase* global = TrelisBase::getInstance();
    if (!global || global->get(QvCore::String(name), constants) != 0 || !constants.getLiveObject())
        throw RuntimeError(kErrNoPlatformObject);
    return constants;
}

// Whether the number is the value of one of the constants, read by that number as its id.
bool isConstantValue(QvCore::LiveObject& constants, const QvCore::Variant& number) {
    if (!number.isNumber() || number.isNaN()) return false;
    QvCore::Variant constant;
    return constants.get(number.getUInteger(), constant) == 0 && constant == number;
}

} // namespace

const QvCore::LivePropertyInfo ComponentProperties::kRows[] = {
    {"alignment", kWzProperty_Alignment, kFlagsReadWrite, "string;;;center"},
    {"children", kWzProperty_Children, kFlagsReadOnly, "object;;;;true"},
    {"properties", kWzProperty_CreationProps, kFlagsReadWrite, "object"},
    {"enabled", kWzProperty_Enabled, kFlagsReadWrite, "boolean;;;true"},
    {"helpTip", kWzProperty_HelpTip, kFlagsReadWrite, "string"},
    {"indent", kWzProperty_Indent, kFlagsReadWrite, "number;0;;0"},
    {"layoutDirection", ElementBase::kLayoutDirectionID, kFlagsInheritable, "number"},
    {"parent", kWzProperty_Parent, kFlagsReadOnly, "object"},
    {"textDirection", ElementBase::kTextDirectionID, kFlagsReadWrite, "number"},
    {"window", kWzProperty_Window, kFlagsReadOnly, "object"},
    {"toSource", kWzProperty_ToSource, kFlagsMethod, "string"},
    {"type", kWzProperty_Type, kFlagsReadWrite, "string"},
    {nullptr, kWzProperty_Name, kFlagsInternal, nullptr},
    {}, // end of table
};

void ComponentProperties::initialize(ElementBase&) {
    setDefaultValue(kWzProperty_Enabled, QvCore::Variant(true));
    setDefaultValue(kWzProperty_HelpTip, QvCore::Variant(""));
}

// ---- Members ----

int ComponentProperties::put(QvCore::LiveObject& object, std::uint32_t id,
                             const QvCore::Variant& value, QvCore::Error* error) {
    return withElement(object, id, error, [&](ElementBase& element) {
        QvCore::Variant converted(value);
        if (!convert(element, id, converted)) return notMine(id, error);
        return UIElementProperties::put(object, id, converted, error);
    });
}

bool ComponentProperties::convert(ElementBase& element, std::uint32_t id, QvCore::Variant& value) {
    switch (id) {
    case kWzProperty_Indent: {
        const QvCore::Variant number(value.toNumber());
        if (!number.isUInteger()) throw RuntimeError(QvCore::kErrOutOfRange, value);
        value = number;
        return true;
    }
    case kWzProperty_Enabled: value = QvCore::Variant(value.toBoolean()); return true;
    case kWzProperty_Alignment: normalizeAlignment(value); return true;
    case kWzProperty_CreationProps: {
        QvCore::LiveObject* properties = variantToLiveObject(value);
        if (!properties) throw RuntimeError(QvCore::kErrBadGeometry);
        value.adoptLiveObject(properties); // the stored value takes the reference
        return true;
    }
    case kWzProperty_HelpTip:
        value = value.isNull() ? QvCore::Variant("") : QvCore::Variant(value.toString());
        return true;
    case ElementBase::kLayoutDirectionID:
    case ElementBase::kTextDirectionID: normalizeWritingDirection(value); return true;
    case kWzProperty_Type:
        if (element.isPropertyDefined(kWzProperty_Type) && !element.isTypeWritable())
            throw RuntimeError(QvCore::kErrGeneral,
                               QvCore::String("Can not redefine an element's type"));
        value = QvCore::Variant(value.toString());
        return true;
    default: return false; // the tree members, 'name' and toSource are not written here
    }
}

int ComponentProperties::call(QvCore::LiveObject& object, std::uint32_t id, const QvCore::Array&,
                              QvCore::Variant& result, QvCore::Error* error) {
    result.clear();
    if (id != kWzProperty_ToSource) return setError(QvCore::kErrNotAFunction, id, error);
    return withElement(object, id, error, [&](ElementBase& element) {
        QvCore::Variant type;
        element.getPropertyValue(kWzProperty_Type, type);
        QvCore::String source, members;
        source.print("%ls { ", type.toString().wstr());
        element.propertiesToSource(members);
        result = QvCore::Variant(source + members + " }");
        return 0;
    });
}

// ---- Normalising ----

void ComponentProperties::normalizeAlignment(QvCore::Variant& value) {
    std::unique_ptr<QvCore::Array> items = variantToArray(value);
    if (!items) {
        value = QvCore::Variant(value.toString()); // words are checked by the layout
        return;
    }
    if (items->length() < 2) throw RuntimeError(QvCore::kErrBadArgument, value);
    const QvCore::Variant constants = getConstants("Alignment");
    for (int i = 0; i < 2; ++i) {
        const QvCore::Variant& item = (*items)[i];
        if (item.isString()) continue;
        QvCore::String name;
        if (!isConstantValue(*constants.getLiveObject(), item) ||
            constants.getLiveObject()->getNameForID(item.getUInteger(), name, kNameLookupMask) != 0)
            throw RuntimeError(QvCore::kErrBadArgument, item);
        items->set(i, QvCore::Variant(name));
    }
    value = QvCore::Variant(std::move(*items));
}

void ComponentProperties::normalizeWritingDirection(QvCore::Variant& value) {
    if (value.isUndefined()) value.setNull();
    if (value.isNull()) return;
    const QvCore::Variant constants = getConstants("WritingDirection");
    QvCore::LiveObject& directions = *constants.getLiveObject();
    if (value.isString()) {
        QvCore::Variant constant;
        directions.get(value.getString().toUpper(), constant);
        if (constant.isUndefined()) throw RuntimeError(QvCore::kErrBadArgument, value);
        value = QvCore::Variant(constant.getInteger());
        return;
    }
    if (!isConstantValue(directions, value)) throw RuntimeError(QvCore::kErrBadArgument, value);
    value = QvCore::Variant(value.getInteger());
}

QvCore::Variant ComponentProperties::resolveInheritedValue(QvCore::LiveObject& object,
                                                           std::uint32_t id,
                                                           const QvCore::Variant& value) {
    QvCore::Variant resolved(value);
    if (!resolved.isNull()) return resolved;
    if (ElementBase* element = asElement(object))
        element->getInheritedProperty(id, QvCore::Variant::null(), resolved);
    return resolved;
}

// ---- View ----

void ComponentProperties::getViewProperty(ElementBase& element, std::uint32_t id,
                                          QvCore::Variant& value) {
    if (id != kWzProperty_Enabled) return;
    if (UIWidget* widget = element.getWidget()) value = QvCore::Variant(widget->getEnabled());
}

bool ComponentProperties::setViewProperty(ElementBase& element, std::uint32_t id,
                                          const QvCore::Variant& value) {
    UIWidget* widget = element.getWidget();
    if (!widget) return false;
    switch (id) {
    case kWzProperty_Enabled: widget->setEnabled(value.toBoolean()); break;
    case kWzProperty_HelpTip: widget->setHelpTip(value.toString()); break;
    case ElementBase::kLayoutDirectionID:
        widget->setLayoutDirection(resolveInheritedValue(element, id, value).getInteger() == 0);
        break;
    case ElementBase::kTextDirectionID:
        widget->setTextDirection(resolveInheritedValue(element, id, value).getInteger() == 0);
        break;
    default: break; // nothing to show
    }
    return true;
}

} // namespace Trelis
