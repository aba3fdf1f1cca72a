// Gdiplus.cpp: bitmaps from the simulated icons.
#include "win32/Gdiplus.h"

#include "win32/Resources.h"

#include <cstdlib>
#include <new>

namespace {

int gLiveBlocks = 0;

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
