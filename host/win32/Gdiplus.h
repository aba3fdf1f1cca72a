// Gdiplus.h: GDI+ bitmaps made from icons and bitmap resources, their size and pixel format, and
// locked pixel access.
#pragma once

#include "win32/WinTypes.h"

#include <cstddef>
#include <vector>

// GDI+ objects are allocated through GdipAlloc; the count of live blocks lets tests see leaks.
void* GdipAlloc(std::size_t size);
void GdipFree(void* block);

namespace Gdiplus {

enum Status { Ok = 0, GenericError = 1, InvalidParameter = 2, WrongState = 8 };

using PixelFormat = INT;
constexpr PixelFormat PixelFormat24bppRGB = 0x21808;
constexpr PixelFormat PixelFormat32bppRGB = 0x22009;
constexpr PixelFormat PixelFormat32bppARGB = 0x26200A;
constexpr PixelFormat PixelFormat32bppPARGB = 0xE200B;
constexpr UINT ImageLockModeRead = 1;

struct Rect {
    INT X = 0;
    INT Y = 0;
    INT Width = 0;
    INT Height = 0;
};

struct BitmapData {
    UINT Width = 0;
    UINT Height = 0;
    INT Stride = 0;
    ::Gdiplus::PixelFormat PixelFormat = 0;
    void* Scan0 = nullptr;
    UINT_PTR Reserved = 0;
};

// A bitmap holding a copy of an icon's pixels; an unknown icon gives a bitmap whose last status
// is InvalidParameter and whose size is 0 by 0.
class Bitmap {
public:
    explicit Bitmap(HICON icon);
    // A bitmap holding the pixels of a module's bitmap resource (RT_BITMAP: a device-independent
    // bitmap without its file header), rows top down. Only uncompressed 24- and 32-bit bitmaps
    // are read (PixelFormat24bppRGB, PixelFormat32bppRGB). Any other kind, a missing resource, a
    // header cut short or pixel rows beyond the resource's bytes give a bitmap whose last status
    // is InvalidParameter and whose size is 0 by 0.
    Bitmap(HINSTANCE module, const WCHAR* bitmapName);
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;

    static void* operator new(std::size_t size) { return GdipAlloc(size); }
    static void operator delete(void* block) { GdipFree(block); }

    Status GetLastStatus() const { return mLastStatus; }
    UINT GetWidth() const { return mWidth; }
    UINT GetHeight() const { return mHeight; }
    PixelFormat GetPixelFormat() const { return mFormat; }
    // Read locks in the bitmap's own format over a rectangle inside it; one lock at a time.
    Status LockBits(const Rect* rect, UINT flags, PixelFormat format, BitmapData* data);
    Status UnlockBits(BitmapData* data);

private:
    Status fail(Status status);

    UINT mWidth = 0;
    UINT mHeight = 0;
    PixelFormat mFormat = 0;
    std::vector<BYTE> mPixels;
    bool mLocked = false;
    Status mLastStatus = Ok;
};

} // namespace Gdiplus

namespace win32sim {

// Not reset between tests: a block that outlives a test is a leak to report.
int LiveGdiplusBlocks();

} // namespace win32sim
