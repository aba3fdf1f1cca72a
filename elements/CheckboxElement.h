// CheckboxElement.h: the script class "Checkbox", a check box with a text and a boolean value.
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
class CheckboxElement : public ElementKind<CheckboxElement, ComponentProperties, GeometryProperties,
                                           DisplayProperties, ControlProperties, TextProperties,
                                           BoolValueProperties> {
public:
    static constexpr const char* kClassName = kWzCheckboxClassName;
    static constexpr const char* kTypeKey = kCheckBoxElement;
    static constexpr std::uint32_t kKindID = 0x4D202026;
    static constexpr std::uint32_t kAttributes = 0x1854C;
    static constexpr const char* kDefaultEvent = kWzEventOnClick;

    explicit CheckboxElement(WidgetCreator creator) : ElementKind(creator) {}
    CheckboxElement(ElementBase* parent, const QvCore::String& type) : ElementKind(parent, type) {}
};

} // namespace Trelis
