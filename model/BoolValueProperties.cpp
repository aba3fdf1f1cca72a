// BoolValueProperties.cpp: the boolean value, pushed as the widget's state, and the radio run
// that one set button clears.
#include "model/BoolValueProperties.h"

#include "model/ElementBase.h"
#include "model/PropertyFlags.h"
#include "model/PropertyIds.h"
#include "model/UIWidget.h"
#include "qvcore/ErrorCodes.h"
#include "qvcore/SimpleArray.h"

namespace Trelis {

const QvCore::LivePropertyInfo BoolValueProperties::kRows[] = {
    {"value", kWzProperty_Value, kFlagsReadWrite, "boolean;;;false"}, {}, // end of table
};

void BoolValueProperties::initialize(ElementBase&) {
    setDefaultValue(kWzProperty_Value, QvCore::Variant(false));
}

int BoolValueProperties::put(QvCore::LiveObject& object, std::uint32_t id,
                             const QvCore::Variant& value, QvCore::Error* error) {
    if (id != kWzProperty_Value) return notMine(id, error);
    QvCore::Variant converted = value;
    if (const int code = converted.convert(QvCore::Variant::kBoolean))
        return setError(code, id, error);
    return UIElementProperties::put(object, id, converted, error);
}

// ---- View ----

void BoolValueProperties::getViewProperty(ElementBase& element, std::uint32_t id,
                                          QvCore::Variant& value) {
    UIWidget* widget = element.getWidget();
    if (widget && id == kWzProperty_Value) value = QvCore::Variant(widget->getState());
}

bool BoolValueProperties::setViewProperty(ElementBase& element, std::uint32_t id,
                                          const QvCore::Variant& value) {
    UIWidget* widget = element.getWidget();
    if (!widget) return false;
    if (id == kWzProperty_Value) widget->setState(value.getBoolean());
    return true;
}

// ---- Radio buttons ----

int RadioBtnBoolValueProperties::put(QvCore::LiveObject& object, std::uint32_t id,
                                     const QvCore::Variant& value, QvCore::Error* error) {
    ElementBase* element = asElement(object);
    QvCore::Variant converted = value;
    if (element && id == kWzProperty_Value && converted.convert(QvCore::Variant::kBoolean) == 0 &&
        converted.getBoolean()) {
        QvCore::TISimpleArray<ElementBase> group;
        element->getRadioGroup(group);
        // The run comes last sibling first; clear it in the parent's child order.
        for (int i = group.length() - 1; i >= 0; --i)
            if (group[i] != element)
                UIElementProperties::put(*group[i], id, QvCore::Variant(false), nullptr);
    }
    return BoolValueProperties::put(object, id, value, error);
}

} // namespace Trelis
