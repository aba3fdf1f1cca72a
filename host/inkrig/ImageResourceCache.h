// ImageResourceCache.h: the image resource cache that turns PNG and JPEG bytes into host images.
#pragma once

#include "inkrig/Image.h"
#include "inkrig/Supplier.h"
#include "moxcore/utility/ImmutableString.h"
#include "moxcore/utility/UnicodeConversion.h"

#include <cstddef>
#include <map>

// Owned by its user (one per image); it holds a reference to every image it made under a key.
class InkrigImageResourceCache {
public:
    enum FileType { kJPEG = 0, kPNG = 1 };

    // Reads the pixel size from the PNG header (IHDR) or the JPEG frame header (SOFn) and makes
    // an image holding a copy of the bytes. Null when the bytes are not of the given file type or
    // their header is cut short. A second call with the same non-empty key answers the same image.
    inkrig::ImageP GetImage(const unsigned char* bytes, std::size_t count,
                            inkrig::SupplierInterface& supplier,
                            const moxcore::utility::ByteString& key, int fileType, int,
                            const moxcore::utility::ImmutableString&, const void* styleData);

private:
    std::map<moxcore::utility::ByteString, inkrig::ImageP> mImages;
};

namespace inkrig {

// Width and height from an encoded image's header; false when it cannot be read.
bool ReadPngSize(const unsigned char* bytes, std::size_t count, int& width, int& height);
bool ReadJpegSize(const unsigned char* bytes, std::size_t count, int& width, int& height);

} // namespace inkrig
