// ProgressbarElement.h: the script class "Progressbar", a value from 0 to a maximum that only the
// script changes.
#pragma once

#include "elements/ElementKind.h"
#include "elements/ElementKindNames.h"
#include "elements/GeometryProperties.h"
#include "model/ComponentProperties.h"
#include "model/DisplayProperties.h"
#include "model/ValueProperties.h"

namespace Trelis {

// A counted element owned by the script runtime and by its parent; the prototype is held by the
// class registry until the toolkit exits. It is no control: no `active`, `notify` or
// `shortcutKey`.
class ProgressbarElement
    : public ElementKind<ProgressbarElement, ComponentProperties, GeometryProperties,
                         DisplayProperties, ProgressbarValueProperties> {
public:
    static constexpr const char* kClassName = kWzProgressbarClassName;
    static constexpr const char* kTypeKey = kProgressbarElement;
    static constexpr std::uint32_t kKindID = 0x4D20202F;
    static constexpr std::uint32_t kAttributes = 0x40400;
    static constexpr const char* kDefaultEvent = kWzEventNone;

    explicit ProgressbarElement(WidgetCreator creator) : ElementKind(creator) {}
    ProgressbarElement(ElementBase* parent, const QvCore::String& type)
        : ElementKind(parent, type) {}

    // 0: value; 1: maxvalue; 2: creation properties. The minimum is always 0.
    void readCreationArguments(const QvCore::Array& arguments) {
        readValueArguments(arguments, -1, 1, 2);
    }
};

} // namespace Trelis
