// ButtonElement.h: the script class "Button", a push button with a text; the dialog's default or
// cancel button keeps that role when its widget is made again.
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
class ButtonElement : public ElementKind<ButtonElement, ComponentProperties, GeometryProperties,
                                         DisplayProperties, ControlProperties, TextProperties> {
public:
    static constexpr const char* kClassName = kWzButtonClassName;
    static constexpr const char* kTypeKey = kButtonElement;
    static constexpr std::uint32_t kKindID = 0x4D202025;
    static constexpr std::uint32_t kAttributes = 0x854C;
    static constexpr const char* kDefaultEvent = kWzEventOnClick;

    explicit ButtonElement(WidgetCreator creator) : ElementKind(creator) {}
    ButtonElement(ElementBase* parent, const QvCore::String& type) : ElementKind(parent, type) {}
    // The window's default or cancel button hands its new widget to the window widget.
    void createWidget() override;
};

} // namespace Trelis
