// Image.cpp: the two kinds of host image.
#include "inkrig/Image.h"

#include <cstring>

namespace inkrig {

// Stores images as private copies of the supplier's bytes, so the source may be freed after
// construction.
PixelImage::PixelImage(int width, int height, int bytesPerRow, int pixelFormat, const void* pixels)
    : ImageInterface(width, height), mBytesPerRow(bytesPerRow), mPixelFormat(pixelFormat) {
    // Null pixels or a size or stride not above zero leave the buffer empty, while the given width
    // and height are still reported.
    if (pixels && width > 0 && height > 0 && bytesPerRow > 0) {
        mPixels.resize(static_cast<size_t>(bytesPerRow) * static_cast<size_t>(height));
        std::memcpy(mPixels.data(), pixels, mPixels.size());
    }
}

EncodedImage::EncodedImage(int width, int height, int fileType, const unsigned char* bytes,
                           std::size_t count)
    : ImageInterface(width, height), mFileType(fileType), mBytes(bytes, bytes + count) {}

} // namespace inkrig
