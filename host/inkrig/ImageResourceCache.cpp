// ImageResourceCache.cpp: header decoding of PNG and JPEG and the keyed cache.
#include "inkrig/ImageResourceCache.h"

#include <cstring>

namespace inkrig {

namespace {

// Finds an image's size by walking its PNG or JPEG header, then wraps a copy of the bytes in an
// EncodedImage. GetImage looks under the key first and parses only on a miss.
std::uint32_t bigEndian32(const unsigned char* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) |
           p[3];
}

int bigEndian16(const unsigned char* p) {
    return (p[0] << 8) | p[1];
}

bool isStartOfFrame(unsigned char marker) {
    // SOF0 to SOF15 except DHT (C4), JPG (C8) and DAC (CC).
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

} // namespace

bool ReadPngSize(const unsigned char* bytes, std::size_t count, int& width, int& height) {
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    // 24 bytes cover the signature (8), the chunk length and type (4 each), and the width and
    // height (4 each). The count is tested before any byte is read.
    if (!bytes || count < 24 || std::memcmp(bytes, kSignature, 8) != 0 ||
        std::memcmp(bytes + 12, "IHDR", 4) != 0)
        return false;
    const std::uint32_t w = bigEndian32(bytes + 16);
    const std::uint32_t h = bigEndian32(bytes + 20);
    if (w == 0 || h == 0 || w > 0x7FFFFFFF || h > 0x7FFFFFFF) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

bool ReadJpegSize(const unsigned char* bytes, std::size_t count, int& width, int& height) {
    if (!bytes || count < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8) return false;
    std::size_t at = 2;
    while (at + 1 < count) {
        if (bytes[at] != 0xFF) return false;
        const unsigned char marker = bytes[at + 1];
        // Steps by one, so that the last 0xFF of a run serves as the marker's prefix.
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        at += 2;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue; // no length
        if (marker == 0xD9 || marker == 0xDA || at + 2 > count)
            return false; // no frame before the scan
        const int length = bigEndian16(bytes + at);
        if (length < 2) return false;
        if (isStartOfFrame(marker)) {
            // The length counts its own two bytes, then precision (1), height (2) and width (2),
            // which makes 7 and puts height at +3 and width at +5.
            if (length < 7 || at + 7 > count) return false;
            height = bigEndian16(bytes + at + 3);
            width = bigEndian16(bytes + at + 5);
            return width > 0 && height > 0;
        }
        // The length includes its own field, so a segment of length 16 at offset 4 leads to the
        // next marker at 20.
        at += static_cast<std::size_t>(length);
    }
    return false;
}

} // namespace inkrig

inkrig::ImageP InkrigImageResourceCache::GetImage(const unsigned char* bytes, std::size_t count,
                                                  inkrig::SupplierInterface&,
                                                  const moxcore::utility::ByteString& key,
                                                  int fileType, int,
                                                  const moxcore::utility::ImmutableString&,
                                                  const void*) {
    if (!key.empty()) {
        // The key alone decides: a hit ignores the bytes and file type passed this time.
        auto it = mImages.find(key);
        if (it != mImages.end()) return it->second;
    }
    int width = 0;
    int height = 0;
    const bool sized = fileType == kPNG    ? inkrig::ReadPngSize(bytes, count, width, height)
                       : fileType == kJPEG ? inkrig::ReadJpegSize(bytes, count, width, height)
                                           : false;
    // Failures are not stored, so a later call with the same key parses again.
    if (!sized) return nullptr;
    inkrig::ImageP image(new inkrig::EncodedImage(width, height, fileType, bytes, count));
    if (!key.empty()) mImages[key] = image;
    return image;
}
