// IconButtonElement.h: the script class "IconButton", a button showing an image with an optional
// title; with the creation property "toggle" it also keeps a boolean value.
#pragma once

#include "elements/ElementKind.h"
#include "elements/ElementKindNames.h"
#include "elements/GeometryProperties.h"
#include "elements/ImageProperties.h"
#include "elements/TitleProperties.h"
#include "model/ComponentProperties.h"
#include "model/ControlProperties.h"
#include "model/DisplayProperties.h"

namespace Trelis {

// A counted element owned by the script runtime and by its parent; the prototype is held by the
// class registry until the toolkit exits. The kind's boolean value component is made with its
// first element and attached only to toggle buttons.
class IconButtonElement
    : public ElementKind<IconButtonElement, ComponentProperties, GeometryProperties,
                         DisplayProperties, ControlProperties, ImageProperties, TitleProperties> {
public:
    static constexpr const char* kClassName = kWzIconButtonClassName;
    static constexpr const char* kTypeKey = kIconButtonElement;
    static constexpr std::uint32_t kKindID = 0x4D20202A;
    static constexpr std::uint32_t kAttributes = 0x1008704;
    static constexpr const char* kDefaultEvent = kWzEventOnClick;

    explicit IconButtonElement(WidgetCreator creator);
    IconButtonElement(ElementBase* parent, const QvCore::String& type);
    ~IconButtonElement() override;

    void readCreationArguments(const QvCore::Array& arguments) { readImageArguments(arguments); }
    // The base's, then "toggle".
    void applyCreationProperties() override;
    // The title beside the image, centred, within margins of 6.
    static void initSharedComponents(ElementBase& first);

    bool isToggle() const { return mToggle; }

private:
    void acquireToggleValue();

    bool mToggle = false;
};

} // namespace Trelis
