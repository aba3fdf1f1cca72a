// IconButtonElement.cpp: the icon button's title layout and its toggle value.
#include "elements/IconButtonElement.h"

#include "elements/ImageElement.h"
#include "model/BoolValueProperties.h"
#include "model/SharedComponent.h"

namespace Trelis {

namespace {

constexpr int kTitleMargin = 6;

SharedComponent<BoolValueProperties> sToggleValue;

} // namespace

IconButtonElement::IconButtonElement(WidgetCreator creator) : ElementKind(creator) {
    acquireToggleValue();
}

IconButtonElement::IconButtonElement(ElementBase* parent, const QvCore::String& type)
    : ElementKind(parent, type) {
    acquireToggleValue();
}

IconButtonElement::~IconButtonElement() {
    removeComponent(sToggleValue.get()); // answers 2 when the button was no toggle
    sToggleValue.release();
}

void IconButtonElement::acquireToggleValue() {
    const bool first = sToggleValue.getInstanceCount() == 0;
    BoolValueProperties* value = sToggleValue.acquire();
    if (first) value->initialize(*this);
}

void IconButtonElement::initSharedComponents(ElementBase& first) {
    ImageElement::initImageTitle(*sharedComponent<TitleProperties>(), first, kTitleMargin);
}

// ---- Creation ----

void IconButtonElement::applyCreationProperties() {
    ElementBase::applyCreationProperties();
    const QvCore::Variant* toggle = getCreationPropertyTable().lookup("toggle");
    mToggle = toggle && toggle->toBoolean();
    if (mToggle) addComponent(sToggleValue.get()); // a second add changes nothing
}

} // namespace Trelis
