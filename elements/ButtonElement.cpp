// ButtonElement.cpp: the push button's widget, made again in the window's default or cancel role.
#include "elements/ButtonElement.h"

#include "elements/WindowElementBase.h"
#include "model/PropertyIds.h"

namespace Trelis {

namespace {

// Keeps a push button's role in its window when its widget is made. createWidget asks through this
// helper whether the window names the button as its default or cancel element, lets the base class
// make the widget, then sets the roles it found again.
bool holdsElement(ElementBase& window, std::uint32_t id, const ElementBase& element) {
    QvCore::Variant value;
    window.get(id, value);
    return value.isDefined() && value.getLiveObject() == &element;
}

} // namespace

void ButtonElement::createWidget() {
    ElementBase* found = getWindow(true);
    auto* window =
        found ? static_cast<WindowElementBase*>(found->getAs(WindowElementBase::kWindowKindID))
              : nullptr;
    // Both roles are read before the base call and may both hold; without a window both are false
    // and only the base call runs.
    const bool isDefault = window && holdsElement(*window, kWzProperty_DefaultElement, *this);
    const bool isCancel = window && holdsElement(*window, kWzProperty_CancelElement, *this);
    ElementBase::createWidget();
    if (isDefault) window->setDefaultElement(this);
    if (isCancel) window->setCancelElement(this);
}

} // namespace Trelis
