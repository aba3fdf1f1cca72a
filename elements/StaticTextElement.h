// StaticTextElement.h: the script class "StaticText", a text that shows its mnemonic and may be
// multi-line or scrolling.
#pragma once

#include "elements/ElementKind.h"
#include "elements/ElementKindNames.h"
#include "elements/GeometryProperties.h"
#include "model/ComponentProperties.h"
#include "model/ControlProperties.h"
#include "model/DisplayProperties.h"
#include "model/TextProperties.h"

namespace Trelis {

// A counted element owned by the script runtime and by its parent; the prototype is held by the
// class registry until the toolkit exits.
class StaticTextElement
    : public ElementKind<StaticTextElement, ComponentProperties, GeometryProperties,
                         DisplayProperties, ControlProperties, TextProperties> {
public:
    static constexpr const char* kClassName = kWzStaticTextClassName;
    static constexpr const char* kTypeKey = kStaticTextElement;
    static constexpr std::uint32_t kKindID = 0x4D202033;
    static constexpr std::uint32_t kAttributes = 0x544;
    static constexpr const char* kDefaultEvent = kWzEventNone;

    // Options in the attribute word, which the platform's widget reads.
    enum Option : std::uint32_t {
        kAttrMultiline = 0x80,
        kAttrScrolling = 0x2000,
    };

    explicit StaticTextElement(WidgetCreator creator) : ElementKind(creator) {}
    StaticTextElement(ElementBase* parent, const QvCore::String& type)
        : ElementKind(parent, type) {}

    // The base's, then the options.
    void applyCreationProperties() override;
};

} // namespace Trelis
