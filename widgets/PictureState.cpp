// PictureState.cpp: host picture-state flags to image states.
#include "widgets/PictureState.h"

namespace Trelis {

namespace {

// The host's picture-state flags, tested in this order.
constexpr unsigned kRolledOver = 0x4;
constexpr unsigned kPressed = 0x1;
constexpr unsigned kDisabled = 0x2;

} // namespace

int imageStateForPictureFlags(unsigned stateFlags) {
    if (stateFlags & kRolledOver) return 1;
    if (stateFlags & kPressed) return 2;
    if (stateFlags & kDisabled) return 3;
    return 0;
}

} // namespace Trelis
