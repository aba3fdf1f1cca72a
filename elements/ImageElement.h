// ImageElement.h: the script class "Image", an image with an optional title beside it.
#pragma once

#include "elements/ElementKind.h"
#include "elements/ElementKindNames.h"
#include "elements/GeometryProperties.h"
#include "elements/ImageProperties.h"
#include "elements/TitleProperties.h"
#include "model/ComponentProperties.h"
#include "model/DisplayProperties.h"

namespace Trelis {

// A counted element owned by the script runtime and by its parent; the prototype is held by the
// class registry until the toolkit exits.
class ImageElement : public ElementKind<ImageElement, ComponentProperties, GeometryProperties,
                                        DisplayProperties, ImageProperties, TitleProperties> {
public:
    static constexpr const char* kClassName = kWzImageClassName;
    static constexpr const char* kTypeKey = kImageElement;
    static constexpr std::uint32_t kKindID = 0x4D20202B;
    static constexpr std::uint32_t kAttributes = 0x1000600;
    static constexpr const char* kDefaultEvent = kWzEventNone;

    explicit ImageElement(WidgetCreator creator) : ElementKind(creator) {}
    ImageElement(ElementBase* parent, const QvCore::String& type) : ElementKind(parent, type) {}

    void readCreationArguments(const QvCore::Array& arguments) { readImageArguments(arguments); }
    // The title beside the image, centred, without margins.
    static void initSharedComponents(ElementBase& first);
    // The kind's title: before the image, centred across, within the margin on every side, at
    // the platform's spacing; neither justified nor truncated.
    static void initImageTitle(TitleProperties& title, ElementBase& first, int margin);
};

} // namespace Trelis
