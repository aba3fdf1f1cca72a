// ScrollbarElement.h: the script class "Scrollbar", a numeric value between two limits with step
// and jump deltas.
#pragma once

#include "elements/ElementKind.h"
#include "elements/ElementKindNames.h"
#include "elements/GeometryProperties.h"
#include "model/ComponentProperties.h"
#include "model/ControlProperties.h"
#include "model/DisplayProperties.h"
#include "model/ScrollingProperties.h"
#include "model/ValueProperties.h"

namespace Trelis {

// A counted element owned by the script runtime and by its parent; the prototype is held by the
// class registry until the toolkit exits.
class ScrollbarElement
    : public ElementKind<ScrollbarElement, ComponentProperties, GeometryProperties,
                         DisplayProperties, ControlProperties, ValueProperties,
                         ScrollingProperties> {
public:
    static constexpr const char* kClassName = kWzScrollbarClassName;
    static constexpr const char* kTypeKey = kScrollbarElement;
    static constexpr std::uint32_t kKindID = 0x4D202031;
    static constexpr std::uint32_t kAttributes = 0x48424;
    static constexpr const char* kDefaultEvent = kWzEventOnChange;

    explicit ScrollbarElement(WidgetCreator creator) : ElementKind(creator) {}
    ScrollbarElement(ElementBase* parent, const QvCore::String& type) : ElementKind(parent, type) {}

    // 0: value; 1: minvalue; 2: maxvalue; 3: creation properties. Then the deltas, over what
    // the creation properties set: a jump of a fifth of the range and a step of 1.
    void readCreationArguments(const QvCore::Array& arguments);
};

} // namespace Trelis
