// PictureState.cpp: host picture states mapped to image states and their host images.
#include "widgets/PictureState.h"

#include "core/Ostrel_UIImage.h"
#include "moxui/controls/UI_PictureSupply.h"

namespace Trelis {

namespace {

using Flag = moxui::controls::UI_PictureSupplyMessage::StateFlag;

// The image's states, in the order newImage takes them.
constexpr int kImageNormal = 0;
constexpr int kImageDisabled = 1;
constexpr int kImagePressed = 2;
constexpr int kImageRollover = 3;

} // namespace

int imageStateForPicture(unsigned hostStateFlags) {
    if (hostStateFlags & Flag::kStateDisabled) return kImageDisabled;
    if (hostStateFlags & Flag::kStatePressed) return kImagePressed;
    if (hostStateFlags & Flag::kStateRollover) return kImageRollover;
    return kImageNormal;
}

inkrig::ImageP hostImageOfState(UIImage* image, int state) {
    auto* platformImage =
        image ? static_cast<Ostrel_UIImage*>(image->getAs(Ostrel_UIImage::kPlatformInterfaceID))
              : nullptr;
    return platformImage ? platformImage->imageForState(state) : nullptr;
}

inkrig::ImageP hostImageForPicture(UIImage* image, unsigned hostStateFlags) {
    return hostImageOfState(image, imageStateForPicture(hostStateFlags));
}

} // namespace Trelis
