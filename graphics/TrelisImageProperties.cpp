// TrelisImageProperties.cpp: `newImage` on the global object.
#include "graphics/TrelisImageProperties.h"

#include "graphics/UIImage.h"
#include "model/ErrorCodes.h"
#include "model/Factory.h"
#include "model/PropertyFlags.h"
#include "model/RuntimeError.h"
#include "qvcore/Array.h"
#include "qvcore/ErrorCodes.h"

namespace Trelis {

namespace {

constexpr std::uint32_t kNewImageID = 0x1000; // kPropertyIDStartRange_Image
// The limit follows UIImage's state count, so changing that count also changes how many arguments
// newImage accepts.
constexpr int kMaxImageArguments = UIImage::kNumberOfImageStates;

} // namespace

const QvCore::LivePropertyInfo TrelisImageProperties::kRows[] = {
    {"newImage", kNewImageID, kFlagsUnlistedMethod, nullptr}, {}, // end of table
};

int TrelisImageProperties::call(QvCore::LiveObject&, std::uint32_t id, const QvCore::Array& args,
                                QvCore::Variant& result, QvCore::Error* error) {
    if (id != kNewImageID) return setError(QvCore::kErrNotAFunction, id, error);
    return catchAtBoundary(error, [&] {
        // Exactly kMaxImageArguments passes; one more is refused with the same code as a missing
        // first argument. Only the first is tested for undefined, so a later undefined one reaches
        // the factory.
        if (args[0].isUndefined() || args.length() > kMaxImageArguments)
            throw RuntimeError(QvCore::kErrMissingArgument);
        Factory* factory = Factory::getInstance();
        // Without a factory the image stays null and shares the error of a factory that made none.
        UIImage* image = factory ? factory->newImage(args) : nullptr;
        if (!image) throw RuntimeError(kErrNoPlatformObject);
        // The result takes over the image, so nothing is released here.
        result.adoptLiveObject(image);
        return 0;
    });
}

} // namespace Trelis
