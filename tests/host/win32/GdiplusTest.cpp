// GdiplusTest.cpp: bitmaps from icons, their size, format and locked pixels.
#include "win32/Gdiplus.h"
#include "win32/Resources.h"
#include "win32/SimWorld.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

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
    icon.pixels = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    win32sim::AddIcon(GetModuleHandleW(nullptr), 5, icon);
    std::unique_ptr<Gdiplus::Bitmap> bitmap(
        new Gdiplus::Bitmap(LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(5))));
    EXPECT_EQ(win32sim::LiveGdiplusBlocks(), 1);
    ASSERT_EQ(bitmap->GetLastStatus(), Gdiplus::Ok);
    EXPECT_EQ(bitmap->GetWidth(), 2u);
    EXPECT_EQ(bitmap->GetPixelFormat(), Gdiplus::PixelFormat24bppRGB);

    const Gdiplus::Rect all{0, 0, 2, 2};
    Gdiplus::BitmapData data;
    EXPECT_EQ(
        bitmap->LockBits(&all, Gdiplus::ImageLockModeRead, Gdiplus::PixelFormat32bppARGB, &data),
        Gdiplus::InvalidParameter);
    ASSERT_EQ(
        bitmap->LockBits(&all, Gdiplus::ImageLockModeRead, Gdiplus::PixelFormat24bppRGB, &data),
        Gdiplus::Ok);
    EXPECT_EQ(data.Stride, 6);
    EXPECT_EQ(static_cast<const BYTE*>(data.Scan0)[6], 7);
    Gdiplus::BitmapData second;
    EXPECT_EQ(
        bitmap->LockBits(&all, Gdiplus::ImageLockModeRead, Gdiplus::PixelFormat24bppRGB, &second),
        Gdiplus::WrongState);
    EXPECT_EQ(bitmap->UnlockBits(&data), Gdiplus::Ok);
    EXPECT_EQ(bitmap->UnlockBits(&data), Gdiplus::WrongState);
}

TEST_F(GdiplusBitmap, SystemIconIs32BitArgbAndUnknownIconFails) {
    std::unique_ptr<Gdiplus::Bitmap> warning(new Gdiplus::Bitmap(LoadIconW(nullptr, IDI_WARNING)));
    EXPECT_EQ(warning->GetPixelFormat(), Gdiplus::PixelFormat32bppARGB);
    EXPECT_EQ(warning->GetHeight(), 32u);
    std::unique_ptr<Gdiplus::Bitmap> none(new Gdiplus::Bitmap(nullptr));
    EXPECT_EQ(none->GetLastStatus(), Gdiplus::InvalidParameter);
    EXPECT_EQ(none->GetWidth(), 0u);
}

} // namespace
