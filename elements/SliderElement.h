// SliderElement.h: the script class "Slider", a numeric value between two limits that the user
// drags.
#pragma once

#include "elements/ElementKind.h"
#include "elements/ElementKindNames.h"
#include "elements/GeometryProperties.h"
#include "model/ComponentProperties.h"
#include "model/ControlProperties.h"
#include "model/DisplayProperties.h"
#include "model/ValueProperties.h"

namespace Trelis {

// A counted element owned by the script runtime and by its parent; the prototype is held by the
// class registry until the toolkit exits.
class SliderElement : public ElementKind<SliderElement, ComponentProperties, GeometryProperties,
                                         DisplayProperties, ControlProperties, ValueProperties> {
public:
    static constexpr const char* kClassName = kWzSliderClassName;
    static constexpr const char* kTypeKey = kSliderElement;
    static constexpr std::uint32_t kKindID = 0x4D202032;
    static constexpr std::uint32_t kAttributes = 0x48404;
    static constexpr const char* kDefaultEvent = kWzEventOnChange;

    explicit SliderElement(WidgetCreator creator) : ElementKind(creator) {}
    SliderElement(ElementBase* parent, const QvCore::String& type) : ElementKind(parent, type) {}

    // 0: value; 1: minvalue; 2: maxvalue; 3: creation properties.
    void readCreationArguments(const QvCore::Array& arguments) {
        readValueArguments(arguments, 1, 2, 3);
    }
};

} // namespace Trelis
