// ValueProperties.cpp: the value and its limits kept in order on every put, the progress bar's
// fixed minimum, and the value triple pushed to and read from the widget.
#include "model/ValueProperties.h"

#include "model/ElementBase.h"
#include "model/ErrorCodes.h"
#include "model/PropertyFlags.h"
#include "model/PropertyIds.h"
#include "model/UIWidget.h"
#include "qvcore/ErrorCodes.h"

#include <algorithm>

namespace Trelis {

// Keeps a number between two limits and hands the three to a widget as one group. A put reads the
// other members through the element, moves those that would break minimum <= value <= maximum, and
// then stores its own number with the base class. The view methods translate between a single
// member id and the widget's triple. The progress bar's put adjusts the incoming number and passes
// it on to the general put.
const QvCore::LivePropertyInfo ValueProperties::kRows[] = {
    {"value", kWzProperty_Value, kFlagsReadWrite, "number;;;0"},
    {"minvalue", kWzProperty_MinValue, kFlagsReadWrite, "number;;;0"},
    {"maxvalue", kWzProperty_MaxValue, kFlagsReadWrite, "number;;;100"},
    {}, // end of table
};

void ValueProperties::initialize(ElementBase&) {
    // Not the row's 100: every kind puts its own limits when it makes an element.
    setDefaultValue(kWzProperty_Value, QvCore::Variant(0));
    setDefaultValue(kWzProperty_MinValue, QvCore::Variant(0));
    setDefaultValue(kWzProperty_MaxValue, QvCore::Variant(1));
}

int ValueProperties::put(QvCore::LiveObject& object, std::uint32_t id, const QvCore::Variant& value,
                         QvCore::Error* error) {
    ElementBase* element = asElement(object);
    if (!element) return setError(kErrNoPlatformObject, id, error);
    auto current = [&](std::uint32_t member) {
        QvCore::Variant held;
        element->get(member, held);
        return held.toNumber();
    };
    // Goes straight to the base put, since this class's put would clamp the moved number against
    // limits that are not updated yet. The code of such a side put is dropped; the caller gets
    // that of the member it asked for.
    auto store = [&](std::uint32_t member, double number) {
        UIElementProperties::put(object, member, QvCore::Variant(number), nullptr);
    };
    const double next = value.toNumber();
    switch (id) {
    case kWzProperty_Value: {
        const double minimum = current(kWzProperty_MinValue);
        // A NaN fails both comparisons and so ends as the maximum.
        const double clamped =
            next < minimum ? minimum : std::min(current(kWzProperty_MaxValue), next);
        return UIElementProperties::put(object, id, QvCore::Variant(clamped), error);
    }
    case kWzProperty_MinValue:
        // With value 5 in 0 to 10, a minimum of 20 stores value 20, maximum 20 and last minimum
        // 20; a minimum of 3 moves neither.
        if (next > current(kWzProperty_Value)) store(kWzProperty_Value, next);
        if (next > current(kWzProperty_MaxValue)) store(kWzProperty_MaxValue, next);
        return UIElementProperties::put(object, id, QvCore::Variant(next), error);
    case kWzProperty_MaxValue:
        // The mirror case: with value 5 in 2 to 10, a maximum of 1 pulls value and minimum down to
        // 1.
        if (next < current(kWzProperty_Value)) store(kWzProperty_Value, next);
        if (next < current(kWzProperty_MinValue)) store(kWzProperty_MinValue, next);
        return UIElementProperties::put(object, id, QvCore::Variant(next), error);
    default: return notMine(id, error);
    }
}

// ---- View ----

void ValueProperties::getViewProperty(ElementBase& element, std::uint32_t id,
                                      QvCore::Variant& value) {
    // Without a widget, value stays as the caller passed it.
    UIWidget* widget = element.getWidget();
    if (!widget) return;
    double current = 0, minimum = 0, maximum = 0;
    widget->getValueAndLimits(current, minimum, maximum);
    switch (id) {
    case kWzProperty_Value: value = QvCore::Variant(current); break;
    case kWzProperty_MinValue: value = QvCore::Variant(minimum); break;
    case kWzProperty_MaxValue: value = QvCore::Variant(maximum); break;
    default: break;
    }
}

bool ValueProperties::setViewProperty(ElementBase& element, std::uint32_t id,
                                      const QvCore::Variant& value) {
    UIWidget* widget = element.getWidget();
    if (!widget) return false;
    // Starts from what the widget holds, so a member without a defined record keeps the widget's
    // number.
    double triple[3] = {};
    widget->getValueAndLimits(triple[0], triple[1], triple[2]);
    const std::uint32_t ids[3] = {kWzProperty_Value, kWzProperty_MinValue, kWzProperty_MaxValue};
    for (int i = 0; i < 3; ++i) {
        QvCore::Variant held;
        UIElementProperties::get(element, ids[i], held, nullptr);
        // The pushed value wins over the record for its own id; the other two come from the
        // record.
        if (ids[i] == id) held = value;
        if (held.isDefined()) triple[i] = held.toNumber();
    }
    // As given, even inside a cascade of limits: the widget must not clamp on its own.
    widget->setValueAndLimits(triple[0], triple[1], triple[2]);
    return true;
}

// ---- Progress bar ----

int ProgressbarValueProperties::put(QvCore::LiveObject& object, std::uint32_t id,
                                    const QvCore::Variant& value, QvCore::Error* error) {
    // A maximum of -5 becomes 0 here, and the general put then pulls a value of 3 down to 0 as
    // well.
    QvCore::Variant fixed = value;
    if (id == kWzProperty_MinValue ||
        (fixed.toNumber() < 0 && (id == kWzProperty_Value || id == kWzProperty_MaxValue)))
        fixed = QvCore::Variant(0);
    return ValueProperties::put(object, id, fixed, error);
}

} // namespace Trelis
