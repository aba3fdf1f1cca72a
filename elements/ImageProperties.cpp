// ImageProperties.cpp: images taken as given or made by `newImage`, and pushed to the widget.
#include "elements/ImageProperties.h"

#include "graphics/UIImage.h"
#include "model/ElementBase.h"
#include "model/PropertyFlags.h"
#include "model/PropertyIds.h"
#include "model/TrelisBase.h"
#include "model/UIWidget.h"
#include "qvcore/Array.h"
#include "qvcore/ErrorCodes.h"

namespace Trelis {

const QvCore::LivePropertyInfo ImageProperties::kRows[] = {
    {"icon", kWzProperty_Icon, kFlagsAlias, nullptr},
    {"image", kWzProperty_Icon, kFlagsReadWrite, "string"},
    {}, // end of table
};

UIImage* ImageProperties::imageOf(const QvCore::Variant& value) {
    QvCore::LiveObject* object = value.getLiveObject();
    return object ? static_cast<UIImage*>(object->getAs(UIImage::kInterfaceID)) : nullptr;
}

int ImageProperties::put(QvCore::LiveObject& object, std::uint32_t id, const QvCore::Variant& value,
                         QvCore::Error* error) {
    if (id != kWzProperty_Icon) return notMine(id, error);
    if (imageOf(value)) return UIElementProperties::put(object, id, value, error);
    // A resource name, a file or image data: the platform makes the image.
    TrelisBase* global = TrelisBase::getInstance();
    if (!global) return setError(QvCore::kErrNotAFunction, id, error);
    QvCore::Array args;
    args.append(value);
    QvCore::Variant image;
    if (const int code = global->call(QvCore::String(u"newImage"), args, image, error)) return code;
    return UIElementProperties::put(object, id, image, error);
}

bool ImageProperties::setViewProperty(ElementBase& element, std::uint32_t id,
                                      const QvCore::Variant& value) {
    UIWidget* widget = element.getWidget();
    if (!widget) return false;
    // A value that is no image is not pushed.
    if (UIImage* image = imageOf(value); image && id == kWzProperty_Icon) widget->setImage(image);
    return true;
}

} // namespace Trelis
