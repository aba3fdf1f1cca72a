// ImageProperties.h: the `image` member (alias `icon`) of icon buttons, images and custom
// elements with an image.
#pragma once

#include "model/PropertyComponent.h"
#include "model/UIElementProperties.h"

namespace Trelis {

class UIImage;

// One instance serves every element of a kind; the class's manager is shared. A value that is
// no image is made into one by the global object's `newImage`.
class ImageProperties : public PropertyComponent<ImageProperties, UIElementProperties> {
public:
    static const QvCore::LivePropertyInfo kRows[];

    int put(QvCore::LiveObject& object, std::uint32_t id, const QvCore::Variant& value,
            QvCore::Error* error) override;
    bool setViewProperty(ElementBase& element, std::uint32_t id,
                         const QvCore::Variant& value) override;

protected:
    // The image the value holds, or null.
    static UIImage* imageOf(const QvCore::Variant& value);
};

} // namespace Trelis
