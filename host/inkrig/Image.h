// Image.h: host images: from pixels (copied) and from encoded PNG or JPEG bytes (copied, sized
// from their headers).
#pragma once

#include "inkrig/RefCounted.h"

#include <boost/intrusive_ptr.hpp>

#include <cstddef>
#include <vector>

namespace inkrig {

class ImageInterface : public RefCounted {
public:
    ImageInterface(int width, int height) : mWidth(width), mHeight(height) {}
    int GetWidth() const { return mWidth; }
    int GetHeight() const { return mHeight; }

private:
    int mWidth;
    int mHeight;
};

using ImageP = boost::intrusive_ptr<ImageInterface>;

// Pixel rows as the supplier was given them; the format code is the caller's (1 RGB 24 bits,
// 3 RGB in 32 bits, 6 ARGB, 7 premultiplied ARGB, -1 unknown).
class PixelImage : public ImageInterface {
public:
    PixelImage(int width, int height, int bytesPerRow, int pixelFormat, const void* pixels);
    int GetBytesPerRow() const { return mBytesPerRow; }
    int GetPixelFormat() const { return mPixelFormat; }
    const std::vector<unsigned char>& GetPixels() const { return mPixels; }

private:
    int mBytesPerRow;
    int mPixelFormat;
    std::vector<unsigned char> mPixels;
};

// File type 1 PNG, 0 JPEG, as the image resource cache is told.
class EncodedImage : public ImageInterface {
public:
    EncodedImage(int width, int height, int fileType, const unsigned char* bytes,
                 std::size_t count);
    int GetFileType() const { return mFileType; }
    const std::vector<unsigned char>& GetBytes() const { return mBytes; }

private:
    int mFileType;
    std::vector<unsigned char> mBytes;
};

} // namespace inkrig
