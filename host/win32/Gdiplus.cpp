// Gdiplus.cpp: bitmaps from the simulated icons and bitmap resources.
#include "win32/Gdiplus.h"

#include "win32/Resources.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

namespace {

int gLiveBlocks = 0;

constexpr std::size_t kInfoHeaderSize = 40; // BITMAPINFOHEADER
constexpr std::uint32_t kUncompressed = 0;  // BI_RGB

std::uint32_t littleEndian32(const BYTE* p) {
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
           (std::uint32_t(p[3]) << 24);
}

int littleEndian16(const BYTE* p) {
    return p[0] | (p[1] << 8);
}

// Reads an uncompressed 24- or 32-bit device-independent bitmap into top-down rows of
// bytes-per-pixel x width bytes. Every size is checked against count before a byte is read.
bool readDeviceIndependentBitmap(const BYTE* bytes, std::size_t count, win32sim::IconImage& out) {
    if (!bytes || count < kInfoHeaderSize) return false;
    const std::uint32_t headerSize = littleEndian32(bytes);
    const auto width = static_cast<std::int32_t>(littleEndian32(bytes + 4));
    const auto height = static_cast<std::int32_t>(littleEndian32(bytes + 8));
    const int planes = littleEndian16(bytes + 12);
    const int bits = littleEndian16(bytes + 14);
    const std::uint32_t compression = littleEndian32(bytes + 16);
    const std::uint32_t colorsUsed = littleEndian32(bytes + 32);
    if (headerSize < kInfoHeaderSize || headerSize > count || planes != 1 ||
        (bits != 24 && bits != 32) || compression != kUncompressed || width <= 0 || height == 0)
        return false;
    // A negative height stores the rows top down.
    const std::uint64_t rows = height < 0 ? std::uint64_t(-std::int64_t(height)) : height;
    const std::uint64_t sourceStride = (std::uint64_t(width) * bits + 31) / 32 * 4;
    const std::uint64_t offset = std::uint64_t(headerSize) + std::uint64_t(colorsUsed) * 4;
    if (offset > count || rows > (count - offset) / sourceStride) return false;
    const std::size_t stride = std::size_t(bits / 8) * std::size_t(width);
    out.width = width;
    out.height = static_cast<int>(rows);
    out.pixelFormat = bits == 24 ? Gdiplus::PixelFormat24bppRGB : Gdiplus::PixelFormat32bppRGB;
    out.pixels.resize(stride * rows);
    for (std::uint64_t row = 0; row < rows; ++row) {
        const std::uint64_t sourceRow = height < 0 ? row : rows - 1 - row;
        std::memcpy(out.pixels.data() + row * stride, bytes + offset + sourceRow * sourceStride,
                    stride);
    }
    return true;
}

} // namespace

void* GdipAlloc(std::size_t size) {
    void* block = std::malloc(size);
    if (!block) throw std::bad_alloc();
    ++gLiveBlocks;
    return block;
}

void GdipFree(void* block) {
    if (!block) return;
    std::free(block);
    --gLiveBlocks;
}

namespace Gdiplus {

Bitmap::Bitmap(HICON icon) {
    const auto* image = win32sim::FindIcon(icon);
    if (!image) {
        mLastStatus = InvalidParameter;
        return;
    }
    mWidth = static_cast<UINT>(image->width);
    mHeight = static_cast<UINT>(image->height);
    mFormat = image->pixelFormat;
    mPixels = image->pixels;
}

Bitmap::Bitmap(HINSTANCE module, const WCHAR* bitmapName) {
    const HRSRC found = FindResourceW(module, bitmapName, RT_BITMAP);
    const HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
    const auto* bytes = static_cast<const BYTE*>(LockResource(loaded));
    win32sim::IconImage image;
    if (readDeviceIndependentBitmap(bytes, bytes ? SizeofResource(module, found) : 0, image)) {
        mWidth = static_cast<UINT>(image.width);
        mHeight = static_cast<UINT>(image.height);
        mFormat = image.pixelFormat;
        mPixels = std::move(image.pixels);
    } else {
        mLastStatus = InvalidParameter;
    }
    if (loaded) FreeResource(loaded);
}

Status Bitmap::fail(Status status) {
    mLastStatus = status;
    return status;
}

Status Bitmap::LockBits(const Rect* rect, UINT flags, PixelFormat format, BitmapData* data) {
    if (!rect || !data || flags != ImageLockModeRead || format != mFormat)
        return fail(InvalidParameter);
    if (rect->X < 0 || rect->Y < 0 || rect->Width <= 0 || rect->Height <= 0 ||
        static_cast<UINT>(rect->X + rect->Width) > mWidth ||
        static_cast<UINT>(rect->Y + rect->Height) > mHeight)
        return fail(InvalidParameter);
    if (mLocked) return fail(WrongState);
    const INT bytesPerPixel = ((mFormat >> 8) & 0xF8) / 8;
    const INT stride = bytesPerPixel * static_cast<INT>(mWidth);
    if (mPixels.size() < static_cast<size_t>(stride) * mHeight) return fail(GenericError);
    data->Width = static_cast<UINT>(rect->Width);
    data->Height = static_cast<UINT>(rect->Height);
    data->Stride = stride;
    data->PixelFormat = mFormat;
    data->Scan0 = mPixels.data() + rect->Y * stride + rect->X * bytesPerPixel;
    mLocked = true;
    return fail(Ok);
}

Status Bitmap::UnlockBits(BitmapData* data) {
    if (!data || !mLocked) return fail(WrongState);
    mLocked = false;
    data->Scan0 = nullptr;
    return fail(Ok);
}

} // namespace Gdiplus

namespace win32sim {

int LiveGdiplusBlocks() {
    return gLiveBlocks;
}

} // namespace win32sim
