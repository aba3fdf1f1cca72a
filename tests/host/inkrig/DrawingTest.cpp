// DrawingTest.cpp: the recording drawing interface, the supplier's copies and the image cache.
#include "inkrig/DrawString.h"
#include "inkrig/ImageResourceCache.h"
#include "inkrig/Inkrig.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

Bytes pngHeader(std::uint32_t width, std::uint32_t height) {
    Bytes b = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (std::uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8)
            b.push_back(static_cast<unsigned char>(v >> shift));
    b.insert(b.end(), {8, 6, 0, 0, 0});
    return b;
}

Bytes jpegHeader(int width, int height) {
    // SOI, an APP0 segment of 4 bytes, a fill byte, then SOF2.
    return {0xFF,
            0xD8,
            0xFF,
            0xE0,
            0x00,
            0x04,
            'J',
            'F',
            0xFF,
            0xFF,
            0xC2,
            0x00,
            0x11,
            0x08,
            static_cast<unsigned char>(height >> 8),
            static_cast<unsigned char>(height),
            static_cast<unsigned char>(width >> 8),
            static_cast<unsigned char>(width),
            0x03};
}

TEST(RecordingCanvas, RecordsEveryOperationWithTheNodeBeingPainted) {
    std::unique_ptr<inkrig::SupplierInterface> supplier(inkrig::NewOSSupplier());
    inkrig::DrawingInterface drawing;
    inkrig::Inkrig context(supplier.get(), &drawing);
    ASSERT_TRUE(context.IsReadyToDraw());
    int nodeA = 0;
    int nodeB = 0;

    drawing.SetCurrentNode(&nodeA);
    inkrig::PathP path = supplier->NewPath();
    path->MoveTo(1, 2);
    path->CubicTo({3, 4}, {5, 6}, {7, 8});
    path->Close();
    inkrig::PenP pen = supplier->NewPen({1, 0, 0, 1}, 2.5f);
    drawing.Begin();
    drawing.StrokePath(path, pen);
    drawing.End();
    drawing.SetCurrentNode(&nodeB);
    drawing.FillRect({1.5f, 0.5f, 10, 20}, {0, 1, 0, 1});
    inkrig::utils::DrawString(context, u"Face", {0, 0, 0, 1}, u"Hi", {0, 0, 11, 12}, 11, 0, 2,
                              false, false, 0xFFFFFFFF, nullptr);

    const auto& ops = drawing.GetOps();
    ASSERT_EQ(ops.size(), 5u);
    EXPECT_EQ(ops[0].kind, inkrig::DrawOp::kBegin);
    EXPECT_EQ(ops[1].kind, inkrig::DrawOp::kStrokePath);
    ASSERT_EQ(ops[1].segments.size(), 3u);
    EXPECT_EQ(ops[1].segments[1].points[2], (inkrig::PointT<float>{7, 8}));
    EXPECT_EQ(ops[1].lineWidth, 2.5f);
    EXPECT_EQ(ops[2].kind, inkrig::DrawOp::kEnd);
    EXPECT_EQ(inkrig::Describe(ops[3]), "fillRect 1.5,0.5 10x20");
    EXPECT_EQ(ops[4].text, u"Hi");
    EXPECT_EQ(ops[4].truncation, 2);
    EXPECT_EQ(drawing.GetOpsOf(&nodeA).size(), 3u);
    EXPECT_EQ(drawing.GetOpsOf(&nodeB).size(), 2u);
    // The recording keeps copies, not references.
    EXPECT_EQ(path->UseCount(), 1);
    EXPECT_EQ(pen->UseCount(), 1);
}

TEST(Supplier, ImageFromPixelsCopiesThem) {
    std::unique_ptr<inkrig::SupplierInterface> supplier(inkrig::NewOSSupplier());
    std::vector<unsigned char> pixels(2 * 3 * 4, 7);
    inkrig::ImageP image = supplier->NewImageFromPixels(2, 3, 8, 6, pixels.data(), nullptr);
    pixels.assign(pixels.size(), 0);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->GetWidth(), 2);
    auto* pixelImage = static_cast<inkrig::PixelImage*>(image.get());
    EXPECT_EQ(pixelImage->GetPixels().at(23), 7);
    EXPECT_EQ(pixelImage->GetPixelFormat(), 6);
    EXPECT_FALSE(supplier->NewImageFromPixels(0, 3, 8, 6, pixels.data(), nullptr));
    EXPECT_FALSE(supplier->NewImageFromPixels(2, 3, 8, 6, nullptr, nullptr));
}

TEST(ImageResourceCache, ReadsPngAndJpegSizesAndRefusesOtherBytes) {
    std::unique_ptr<inkrig::SupplierInterface> supplier(inkrig::NewOSSupplier());
    InkrigImageResourceCache cache;
    const moxcore::utility::ImmutableString none;
    struct Case {
        const char* name;
        Bytes bytes;
        int fileType;
        int width;
        int height;
    };
    const Bytes gif = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0};
    Bytes cutPng = pngHeader(3, 4);
    cutPng.resize(20);
    Bytes cutJpeg = jpegHeader(300, 200);
    cutJpeg.resize(15);
    const Case kCases[] = {
        {"png", pngHeader(48, 16), InkrigImageResourceCache::kPNG, 48, 16},
        {"jpeg", jpegHeader(300, 200), InkrigImageResourceCache::kJPEG, 300, 200},
        {"png told jpeg", pngHeader(48, 16), InkrigImageResourceCache::kJPEG, 0, 0},
        {"gif", gif, InkrigImageResourceCache::kPNG, 0, 0},
        {"cut png", cutPng, InkrigImageResourceCache::kPNG, 0, 0},
        {"cut jpeg", cutJpeg, InkrigImageResourceCache::kJPEG, 0, 0},
        {"empty", Bytes{}, InkrigImageResourceCache::kPNG, 0, 0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        inkrig::ImageP image = cache.GetImage(c.bytes.data(), c.bytes.size(), *supplier, {},
                                              c.fileType, 1, none, nullptr);
        if (c.width == 0) {
            EXPECT_FALSE(image);
            continue;
        }
        ASSERT_TRUE(image);
        EXPECT_EQ(image->GetWidth(), c.width);
        EXPECT_EQ(image->GetHeight(), c.height);
    }
}

TEST(ImageResourceCache, SameKeyAnswersTheSameImage) {
    std::unique_ptr<inkrig::SupplierInterface> supplier(inkrig::NewOSSupplier());
    InkrigImageResourceCache cache;
    const Bytes png = pngHeader(2, 2);
    const moxcore::utility::ByteString key = moxcore::utility::UTF16to8(u"Icon");
    inkrig::ImageP first =
        cache.GetImage(png.data(), png.size(), *supplier, key, 1, 1, {}, nullptr);
    inkrig::ImageP second =
        cache.GetImage(png.data(), png.size(), *supplier, key, 1, 1, {}, nullptr);
    inkrig::ImageP unkeyed =
        cache.GetImage(png.data(), png.size(), *supplier, {}, 1, 1, {}, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_NE(first, unkeyed);
    EXPECT_EQ(first->UseCount(), 3); // two here and the cache's
}

} // namespace
