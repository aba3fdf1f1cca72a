// RadioButtonElement.h: the script class "RadioButton", a radio button with a text; setting its
// value clears the other radio buttons of its run of siblings.
#pragma once

#include "elements/ElementKind.h"
#include "elements/ElementKindNames.h"
#include "elements/GeometryProperties.h"
#include "model/BoolValueProperties.h"
#include "model/ComponentProperties.h"
#include "model/ControlProperties.h"
#include "model/DisplayProperties.h"
#include "model/TextProperties.h"

namespace Trelis {

// A counted element owned by the script runtime and by its parent; the prototype is held by the
// class registry until the toolkit exits.
class RadioButtonElement
    : public ElementKind<RadioButtonElement, ComponentProperties, GeometryProperties,
                         DisplayProperties, ControlProperties, TextProperties,
                         RadioBtnBoolValueProperties> {
public:
    static constexpr const char* kClassName = kWzRadioButtonClassName;
    static constexpr const char* kTypeKey = kRadioButtonElement;
    static constexpr std::uint32_t kKindID = ElementBase::kRadioButtonID;
    static constexpr std::uint32_t kAttributes = 0x1854C;
    static constexpr const char* kDefaultEvent = kWzEventOnClick;

    explicit RadioButtonElement(WidgetCreator creator) : ElementKind(creator) {}
    RadioButtonElement(ElementBase* parent, const QvCore::String& type)
        : ElementKind(parent, type) {}
};

} // namespace Trelis
