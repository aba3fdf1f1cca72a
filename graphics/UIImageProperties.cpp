// UIImageProperties.cpp: the read-only members of every image.
#include "graphics/UIImageProperties.h"

#include "graphics/UIImage.h"
#include "layout/Dimension.h"
#include "model/PropertyFlags.h"
#include "model/PropertyIds.h"
#include "model/RuntimeError.h"
#include "qvcore/FourCC.h"

namespace Trelis {

namespace {

// Answers script reads of an image's members through a table that publishes their names and ids
// and a switch on the same ids that fetches each value. The values come from state 0. The
// component keeps no data of its own: the image arrives with each call, so one instance can serve
// many.
constexpr std::uint32_t kFormatID = QvCore::fourCC("ifmt");
constexpr std::uint32_t kPathnameID = QvCore::fourCC("pnam");

} // namespace

const QvCore::LivePropertyInfo UIImageProperties::kRows[] = {
    {"format", kFormatID, kFlagsObjectReadOnly, nullptr},
    {"name", kWzProperty_Name, kFlagsObjectReadOnly, nullptr},
    {"pathname", kPathnameID, kFlagsObjectReadOnly, nullptr},
    {"size", kWzProperty_Size, kFlagsObjectReadOnly, nullptr},
    {}, // end of table
};

int UIImageProperties::get(QvCore::LiveObject& object, std::uint32_t id, QvCore::Variant& value,
                           QvCore::Error* error) {
    // The object is asked for its image interface by id, so one that does not offer it ends in
    // notMine, not in a blind cast.
    const auto* image = static_cast<const UIImage*>(object.getAs(UIImage::kInterfaceID));
    if (!image) return notMine(id, error);
    return catchAtBoundary(error, [&] {
        switch (id) {
        case kFormatID: value = image->getImageFormatName(0); return 0;
        case kWzProperty_Name: value = image->getName(0); return 0;
        case kPathnameID: value = image->getPathname(0); return 0;
        case kWzProperty_Size: {
            int width = 0;
            int height = 0;
            image->getSize(width, height, 0);
            // Each read makes a new Dimension from copied numbers, so changing the returned object
            // leaves the image as it was.
            value.adoptLiveObject(new Dimension(width, height));
            return 0;
        }
        default: return notMine(id, error);
        }
    });
}

} // namespace Trelis
