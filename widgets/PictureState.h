// PictureState.h: the image state that a host picture state shows, and the host image an
// element's image gives for it.
#pragma once

#include "inkrig/Image.h"

namespace Trelis {

class UIImage;

// Disabled (host flag 4) shows state 1, else pressed (1) state 2, else rollover (2) state 3,
// else the normal state 0.
int imageStateForPicture(unsigned hostStateFlags);
// The host image of that state (the normal one when the state has none); null without an image
// or for an image of no host images.
inkrig::ImageP hostImageForPicture(UIImage* image, unsigned hostStateFlags);
// The host image of the image state, with the same fall-back.
inkrig::ImageP hostImageOfState(UIImage* image, int state);

} // namespace Trelis
