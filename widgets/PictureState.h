// PictureState.h: the image state that a host picture request asks for.
#pragma once

namespace Trelis {

// Rolled over (0x4) is state 1, else pressed (0x1) 2, else disabled (0x2) 3, else the normal 0.
int imageStateForPictureFlags(unsigned stateFlags);

} // namespace Trelis
