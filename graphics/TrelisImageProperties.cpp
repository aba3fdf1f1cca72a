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
constexpr int kMaxImageArguments = UIImage::kNumberOfImageStates;

} // namespace

const QvCore::LivePropertyInfo TrelisImageProperties::kRows[] = {
    {"newImage", kNewImageID, kFlagsUnlistedMethod, nullptr}, {}, // end of table
};

SharedPropertyManager TrelisImageProperties::sManager(TrelisImageProperties::kRows);

TrelisImageProperties::TrelisImageProperties() : SharedManagerUser(sManager) {}

int TrelisImageProperties::call(QvCore::LiveObject&, std::uint32_t id, const QvCore::Array& args,
                                QvCore::Variant& result, QvCore::Error* error) {
    if (id != kNewImageID) return setError(QvCore::kErrNotAFunction, id, error);
    try {
        if (args[0].isUndefined() || args.length() > kMaxImageArguments)
            throw RuntimeError(QvCore::kErrMissingArgument);
        Factory* factory = Factory::getInstance();
        UIImage* image = factory ? factory->newImage(args) : nullptr;
        if (!image) throw RuntimeError(kErrNoPlatformObject);
        result.adoptLiveObject(image);
        return 0;
    } catch (const RuntimeError& failure) {
        return reportError(failure, error);
    }
}

} // namespace Trelis
