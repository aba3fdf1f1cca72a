// GdiplusTest.cpp: bitmaps from icons and bitmap resources, their size, format and locked pixels.
#include "win32/Gdiplus.h"
#include "win32/Resources.h"
#include "win32/SimWorld.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

// Bitmaps are built from icons and from bitmap resources registered in a simulated Windows world,
// then checked through their status, size, format and locked bytes. The world is shared state, so
// the fixture resets it around each test. Tests hold their bitmaps in local unique_ptrs, which are
// gone before TearDown expects a block count of zero; a bitmap kept longer would fail there.
// Constructors cannot return a code, so failures are read from GetLastStatus().
class GdiplusBitmap : public ::testing::Test {
protected:
    void SetUp() override { win32sim::ResetWorld(); }
    void TearDown() override {
        win32sim::ResetWorld();
        EXPECT_EQ(win32sim::LiveGdiplusBlocks(), 0);
    }
};

TEST_F(GdiplusBitmap, IconBitmapLocksItsOwnFormatOnly) {
    win32sim::IconImage icon;
    icon.width = 2;
    icon.height = 2;
    icon.pixelFormat = Gdiplus::PixelFormat24bppRGB;
    // Four pixels of three bytes, with the rows packed and not padded.
    icon.pixels = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    // The icon has to be registered before LoadIconW can find it under id 5.
    win32sim::AddIcon(GetModuleHandleW(nullptr), 5, icon);
    std::unique_ptr<Gdiplus::Bitmap> bitmap(
        new Gdiplus::Bitmap(LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(5))));
    EXPECT_EQ(win32sim::LiveGdiplusBlocks(), 1);
    ASSERT_EQ(bitmap->GetLastStatus(), Gdiplus::Ok);
    EXPECT_EQ(bitmap->GetWidth(), 2u);
    EXPECT_EQ(bitmap->GetPixelFormat(), Gdiplus::PixelFormat24bppRGB);

    const Gdiplus::Rect all{0, 0, 2, 2};
    Gdiplus::BitmapData data;
    // A lock does not convert formats. The refused request leaves the bitmap unlocked, which is
    // why the next lock succeeds.
    EXPECT_EQ(
        bitmap->LockBits(&all, Gdiplus::ImageLockModeRead, Gdiplus::PixelFormat32bppARGB, &data),
        Gdiplus::InvalidParameter);
    ASSERT_EQ(
        bitmap->LockBits(&all, Gdiplus::ImageLockModeRead, Gdiplus::PixelFormat24bppRGB, &data),
        Gdiplus::Ok);
    // 2 pixels * 3 bytes = 6, without padding to a multiple of four. Byte 6 is therefore the first
    // of the second row, which holds 7.
    EXPECT_EQ(data.Stride, 6);
    EXPECT_EQ(static_cast<const BYTE*>(data.Scan0)[6], 7);
    Gdiplus::BitmapData second;
    // One lock at a time, even when both are for reading.
    EXPECT_EQ(
        bitmap->LockBits(&all, Gdiplus::ImageLockModeRead, Gdiplus::PixelFormat24bppRGB, &second),
        Gdiplus::WrongState);
    EXPECT_EQ(bitmap->UnlockBits(&data), Gdiplus::Ok);
    // The first unlock ended the lock, so a second one has nothing to release.
    EXPECT_EQ(bitmap->UnlockBits(&data), Gdiplus::WrongState);
}

TEST_F(GdiplusBitmap, SystemIconIs32BitArgbAndUnknownIconFails) {
    std::unique_ptr<Gdiplus::Bitmap> warning(new Gdiplus::Bitmap(LoadIconW(nullptr, IDI_WARNING)));
    EXPECT_EQ(warning->GetPixelFormat(), Gdiplus::PixelFormat32bppARGB);
    EXPECT_EQ(warning->GetHeight(), 32u);
    // A null icon still yields an object, one that reports a failed status and a width of 0.
    std::unique_ptr<Gdiplus::Bitmap> none(new Gdiplus::Bitmap(nullptr));
    EXPECT_EQ(none->GetLastStatus(), Gdiplus::InvalidParameter);
    EXPECT_EQ(none->GetWidth(), 0u);
}

// A device-independent bitmap: the 40-byte header, colorsUsed colour entries, then the rows.
std::vector<BYTE> deviceIndependentBitmap(std::int32_t width, std::int32_t height, int bits,
                                          std::uint32_t compression, const std::vector<BYTE>& rows,
                                          std::uint32_t colorsUsed = 0) {
    std::vector<BYTE> bytes;
    // Appends the low byte first, as the header needs: 40 becomes the bytes 40, 0, 0, 0.
    auto put32 = [&](std::uint32_t v) {
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(static_cast<BYTE>(v >> shift));
    };
    auto put16 = [&](int v) { bytes.insert(bytes.end(), {BYTE(v), BYTE(v >> 8)}); };
    put32(40);
    put32(static_cast<std::uint32_t>(width));
    // The cast keeps the bits of a negative height: -2 is written as 0xFFFFFFFE and marks rows
    // stored top down.
    put32(static_cast<std::uint32_t>(height));
    // The plane count, followed by the bits per pixel.
    put16(1);
    put16(bits);
    put32(compression);
    for (int i = 0; i < 3; ++i)
        put32(0); // image size, resolutions
    put32(colorsUsed);
    // The last field completes the header: 3 * 4 + 2 * 2 + 6 * 4 = 40 bytes.
    put32(0);
    // Writes at most four entries whatever the header claims. With colorsUsed 0xFFFFFFFF the table
    // then runs past the end of the data, and the test need not build some 16 GiB.
    for (std::uint32_t i = 0; i < colorsUsed && i < 4; ++i)
        put32(0);
    bytes.insert(bytes.end(), rows.begin(), rows.end());
    return bytes;
}

TEST_F(GdiplusBitmap, BitmapResourceReadsOnlyWholeUncompressedRows) {
    // 2 x 2 at 24 bits: rows of 6 bytes padded to 8, stored bottom up.
    const std::vector<BYTE> rows24 = {1, 2, 3, 4, 5, 6, 0, 0, 7, 8, 9, 10, 11, 12, 0, 0};
    // At 32 bits a row one pixel wide is already 4 bytes, so it needs no padding.
    const std::vector<BYTE> rows32 = {1, 2, 3, 4, 5, 6, 7, 8};
    // The failing rows each break one rule: 9 of 16 row bytes, 39 of 40 header bytes, an
    // unsupported depth or compression, a zero width. INT32_MIN has no positive counterpart in 32
    // bits, and INT32_MAX * 4 bytes overflows them.
    struct Case {
        const char* name;
        std::vector<BYTE> bytes;
        unsigned width; // 0: the bitmap fails
        unsigned height;
        int format;
        // Rows top down without padding. For the bottom-up case the stored second row, 7 to 12,
        // comes first and the zero bytes are dropped; the top-down case comes out unchanged.
        std::vector<BYTE> pixels;
    };
    // clang-format off
    const Case kCases[] = {
        {"24 bits bottom up", deviceIndependentBitmap(2, 2, 24, 0, rows24), 2, 2, Gdiplus::PixelFormat24bppRGB,
         {7, 8, 9, 10, 11, 12, 1, 2, 3, 4, 5, 6}},
        {"32 bits top down", deviceIndependentBitmap(1, -2, 32, 0, rows32), 1, 2, Gdiplus::PixelFormat32bppRGB, rows32},
        {"rows cut short", deviceIndependentBitmap(2, 2, 24, 0, {1, 2, 3, 4, 5, 6, 0, 0, 7}), 0, 0, 0, {}},
        {"header cut short", std::vector<BYTE>(39, 0), 0, 0, 0, {}},
        {"8 bits", deviceIndependentBitmap(4, 1, 8, 0, {1, 2, 3, 4}), 0, 0, 0, {}},
        {"compressed", deviceIndependentBitmap(1, 1, 32, 3, {1, 2, 3, 4}), 0, 0, 0, {}},
        {"no width", deviceIndependentBitmap(0, 1, 32, 0, {}), 0, 0, 0, {}},
        {"lowest height", deviceIndependentBitmap(1, INT32_MIN, 32, 0, rows32), 0, 0, 0, {}},
        {"huge width", deviceIndependentBitmap(INT32_MAX, 1, 32, 0, rows32), 0, 0, 0, {}},
        {"colour table past the end", deviceIndependentBitmap(1, 1, 32, 0, {1, 2, 3, 4}, 0xFFFFFFFF), 0, 0, 0, {}},
    };
    // clang-format on
    int id = 100;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const HMODULE module = GetModuleHandleW(nullptr);
        // Each case takes a new id, from 101 on, so it cannot pick up the resource of an earlier
        // one.
        win32sim::AddResource(module, MAKEINTRESOURCEW(++id), RT_BITMAP, c.bytes);
        std::unique_ptr<Gdiplus::Bitmap> bitmap(new Gdiplus::Bitmap(module, MAKEINTRESOURCEW(id)));
        // Counted while the bitmap still exists, and for failing cases too: the constructor itself
        // must free what it loaded.
        EXPECT_EQ(win32sim::LoadedResourceCount(), 0) << "the resource is freed again";
        EXPECT_EQ(bitmap->GetWidth(), c.width);
        EXPECT_EQ(bitmap->GetHeight(), c.height);
        if (c.width == 0) {
            EXPECT_EQ(bitmap->GetLastStatus(), Gdiplus::InvalidParameter);
            continue;
        }
        ASSERT_EQ(bitmap->GetLastStatus(), Gdiplus::Ok);
        EXPECT_EQ(bitmap->GetPixelFormat(), c.format);
        const Gdiplus::Rect all{0, 0, INT(c.width), INT(c.height)};
        Gdiplus::BitmapData data;
        ASSERT_EQ(bitmap->LockBits(&all, Gdiplus::ImageLockModeRead, c.format, &data), Gdiplus::Ok);
        const auto* pixels = static_cast<const BYTE*>(data.Scan0);
        // Reads the rows as one run of bytes, which relies on the locked rows being packed: 2 * 2
        // * 3 = 12 bytes.
        EXPECT_EQ(std::vector<BYTE>(pixels, pixels + c.pixels.size()), c.pixels);
        bitmap->UnlockBits(&data);
    }
    // Id 1 was not registered; the cases began at 101.
    std::unique_ptr<Gdiplus::Bitmap> missing(
        new Gdiplus::Bitmap(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1)));
    EXPECT_EQ(missing->GetLastStatus(), Gdiplus::InvalidParameter);
}

} // namespace
