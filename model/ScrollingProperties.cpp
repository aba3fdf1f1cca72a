// ScrollingProperties.cpp: the number check of the deltas and their pushes to the widget.
#include "model/ScrollingProperties.h"

#include "model/ElementBase.h"
#include "model/PropertyFlags.h"
#include "model/PropertyIds.h"
#include "model/UIWidget.h"
#include "qvcore/ErrorCodes.h"

namespace Trelis {

const QvCore::LivePropertyInfo ScrollingProperties::kRows[] = {
    {"stepdelta", kWzProperty_StepDelta, kFlagsReadWrite, "number;0;;1"},
    {"jumpdelta", kWzProperty_JumpDelta, kFlagsReadWrite, "number;0"},
    {}, // end of table
};

void ScrollingProperties::initialize(ElementBase&) {
    setDefaultValue(kWzProperty_StepDelta, QvCore::Variant(1));
    setDefaultValue(kWzProperty_JumpDelta, QvCore::Variant(1));
}

int ScrollingProperties::put(QvCore::LiveObject& object, std::uint32_t id,
                             const QvCore::Variant& value, QvCore::Error* error) {
    if (id != kWzProperty_StepDelta && id != kWzProperty_JumpDelta) return notMine(id, error);
    if (const int code = value.validate(QvCore::Variant::kNumber)) return setError(code, id, error);
    return UIElementProperties::put(object, id, value, error);
}

// ---- View ----

void ScrollingProperties::getViewProperty(ElementBase& element, std::uint32_t id,
                                          QvCore::Variant& value) {
    UIWidget* widget = element.getWidget();
    if (!widget) return;
    double step = 0, jump = 0;
    widget->getScrollDeltas(step, jump);
    if (id == kWzProperty_StepDelta) value = QvCore::Variant(step);
    if (id == kWzProperty_JumpDelta) value = QvCore::Variant(jump);
}

bool ScrollingProperties::setViewProperty(ElementBase& element, std::uint32_t id,
                                          const QvCore::Variant& value) {
    UIWidget* widget = element.getWidget();
    if (!widget) return false;
    double step = 0, jump = 0;
    widget->getScrollDeltas(step, jump);
    if (id == kWzProperty_StepDelta) step = value.getDouble();
    if (id == kWzProperty_JumpDelta) jump = value.getDouble();
    widget->setScrollDeltas(step, jump);
    return true;
}

} // namespace Trelis
