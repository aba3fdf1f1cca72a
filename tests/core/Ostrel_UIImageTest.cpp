// Ostrel_UIImageTest.cpp: host images realised per state from resources, files and data (cache
// keys, file types, pixel formats), the fall-back to the normal state, exit cleanup, and image
// bytes that lie about their size.
#include "support/EntryObjectFixture.h"
#include "support/RuntimeErrorCode.h"

#include "core/Ostrel_TrelisFactory.h"
#include "core/Ostrel_UIImage.h"
#include "model/ResourceNameService.h"
#include "qvcore/Error.h"
#include "qvcore/FileSpec.h"
#include "win32/Gdiplus.h"
#include "win32/Resources.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace Trelis {

namespace {

using Bytes = std::vector<BYTE>;
using QvCore::Variant;

void put32BigEndian(Bytes& bytes, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.push_back(static_cast<BYTE>(value >> shift));
}

// Signature and the whole IHDR chunk (without its check sum).
Bytes png(std::uint32_t width, std::uint32_t height) {
    Bytes bytes = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    put32BigEndian(bytes, width);
    put32BigEndian(bytes, height);
    bytes.insert(bytes.end(), {8, 6, 0, 0, 0});
    return bytes;
}

// Start of image, an application segment, then a baseline frame header.
Bytes jpeg(int width, int height) {
    return {0xFF,         0xD8,
            0xFF,         0xE0,
            0x00,         0x04,
            'J',          'F',
            0xFF,         0xC0,
            0x00,         0x0B,
            0x08,         BYTE(height >> 8),
            BYTE(height), BYTE(width >> 8),
            BYTE(width),  0x01,
            0x01,         0x11,
            0x00};
}

// A 2 x 1 bitmap resource of 24 bits: the 40-byte header, then one row padded to 8 bytes.
Bytes bitmap24() {
    Bytes bytes = {40, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 1, 0, 24, 0};
    bytes.resize(40, 0);
    bytes.insert(bytes.end(), {1, 2, 3, 4, 5, 6, 0, 0});
    return bytes;
}

// Image data as a script passes it: one code unit per byte.
Variant dataOf(const Bytes& bytes) {
    QvCore::String text;
    for (BYTE byte : bytes)
        text += static_cast<char16_t>(byte);
    return Variant(text);
}

win32sim::IconImage icon(int size, int pixelFormat, int bytesPerPixel) {
    return {size, size, pixelFormat, Bytes(std::size_t(size * size * bytesPerPixel), 0x7F)};
}

const ResourceIdEntry kEntries[] = {
    {"PngImage", 101, 0}, {"JpegImage", 102, 0}, {"BitmapImage", 103, 0}, {"BrokenBitmap", 104, 0},
    {"ArgbIcon", 105, 0}, {"RgbIcon", 106, 0},   {"PargbIcon", 107, 0},   {"Rgb24Icon", 108, 0},
    {"WideIcon", 109, 0}, {"Unknown", 110, 0},   {"HostilePng", 111, 0},  {"HostileJpeg", 112, 0},
    {nullptr, 0, 0}, // end of table
};

class PlatformImages : public EntryObjectFixture {
protected:
    void SetUp() override {
        EntryObjectFixture::SetUp();
        mModule = win32sim::AddModule(u"images.dll");
        addResource(101, u"PNGf", png(48, 16));
        addResource(102, u"JPGf", jpeg(300, 200));
        addResource(103, RT_BITMAP, bitmap24());
        addResource(104, RT_BITMAP, Bytes(12, 0));
        win32sim::AddIcon(mModule, 105, icon(16, Gdiplus::PixelFormat32bppARGB, 4));
        win32sim::AddIcon(mModule, 106, icon(8, Gdiplus::PixelFormat32bppRGB, 4));
        win32sim::AddIcon(mModule, 107, icon(8, Gdiplus::PixelFormat32bppPARGB, 4));
        win32sim::AddIcon(mModule, 108, icon(8, Gdiplus::PixelFormat24bppRGB, 3));
        win32sim::AddIcon(mModule, 109, icon(4, 0x34400D, 8)); // 64 bits ARGB
        mDictionary = {reinterpret_cast<std::uintptr_t>(mModule), nullptr, kEntries, nullptr};
        startTrelis();
        ASSERT_EQ(trelis().registerResources(mDictionary, nullptr), 0);
        mFolder = std::filesystem::temp_directory_path() /
                  ("trelis-platform-images-" + std::to_string(::getpid()));
        std::filesystem::create_directories(mFolder / "a");
        std::filesystem::create_directories(mFolder / "b");
    }
    void TearDown() override {
        std::filesystem::remove_all(mFolder);
        EntryObjectFixture::TearDown();
        EXPECT_EQ(win32sim::LiveGdiplusBlocks(), 0) << "a bitmap outlived its image";
    }

    void addResource(int id, LPCWSTR type, const Bytes& bytes) {
        win32sim::AddResource(mModule, MAKEINTRESOURCEW(id), type, bytes);
    }
    // A file in the test folder holding the bytes; answers its path.
    QvCore::String writeFile(const std::string& name, const Bytes& bytes) {
        const std::string path = (mFolder / name).string();
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return QvCore::String(path.c_str());
    }

private:
    HMODULE mModule = nullptr;
    ResourceDictionary mDictionary{};
    std::filesystem::path mFolder;
};

// The platform image made from the arguments, with the creation reference, or the code thrown.
struct MadeImage {
    Ostrel_UIImage* image = nullptr;
    int code = 0;

    explicit MadeImage(const QvCore::Array& arguments) {
        code = codeOf([&] {
            image = static_cast<Ostrel_UIImage*>(
                Ostrel_TrelisFactory::getPlatformInstance()->newImage(arguments));
        });
    }
    ~MadeImage() {
        if (image) image->release();
    }
    MadeImage(const MadeImage&) = delete;
    MadeImage& operator=(const MadeImage&) = delete;

    std::pair<int, int> size(int state) const {
        int width = -1;
        int height = -1;
        image->getSize(width, height, state);
        return {width, height};
    }
};

} // namespace

TEST_F(PlatformImages, RealisesEachSourceAsEncodedBytesOrPixels) {
    constexpr int kEncoded = -2; // not a pixel image
    struct Case {
        const char* name;
        Variant argument;
        int width;
        int height;
        int fileType;    // of an encoded image: 1 PNG, 0 JPEG
        int pixelFormat; // of a pixel image: the host code
        int bytesPerRow;
    };
    // clang-format off
    const Case kCases[] = {
        {"PNG resource",     Variant("PngImage"),          48,  16,  1, kEncoded, 0},
        {"JPEG resource",    Variant("JpegImage"),         300, 200, 0, kEncoded, 0},
        {"PNG file",         writeFile("p.png", png(10, 20)), 10, 20, 1, kEncoded, 0},
        {"JPEG file",        writeFile("j.jpg", jpeg(7, 5)),  7,  5,  0, kEncoded, 0},
        {"PNG data",         dataOf(png(3, 4)),            3,   4,   1, kEncoded, 0},
        {"JPEG data",        dataOf(jpeg(9, 2)),           9,   2,   0, kEncoded, 0},
        {"bitmap resource",  Variant("BitmapImage"),       2,   1,   0, 1, 6},
        {"ARGB icon",        Variant("ArgbIcon"),          16,  16,  0, 6, 64},
        {"RGB icon",         Variant("RgbIcon"),           8,   8,   0, 3, 32},
        {"PARGB icon",       Variant("PargbIcon"),         8,   8,   0, 7, 32},
        {"24-bit icon",      Variant("Rgb24Icon"),         8,   8,   0, 1, 24},
        {"other format",     Variant("WideIcon"),          4,   4,   0, -1, 32},
        {"system icon",      Variant("SystemWarningIcon"), 32,  32,  0, 6, 128},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        MadeImage made({c.argument});
        ASSERT_EQ(made.code, 0);
        EXPECT_EQ(made.size(0), std::make_pair(c.width, c.height));
        const inkrig::ImageP image = made.image->imageForState(0);
        ASSERT_TRUE(image);
        if (c.pixelFormat == kEncoded) {
            const auto* encoded = dynamic_cast<const inkrig::EncodedImage*>(image.get());
            ASSERT_NE(encoded, nullptr);
            EXPECT_EQ(encoded->GetFileType(), c.fileType);
        } else {
            const auto* pixels = dynamic_cast<const inkrig::PixelImage*>(image.get());
            ASSERT_NE(pixels, nullptr);
            EXPECT_EQ(pixels->GetPixelFormat(), c.pixelFormat);
            EXPECT_EQ(pixels->GetBytesPerRow(), c.bytesPerRow);
            EXPECT_EQ(pixels->GetPixels().size(), std::size_t(c.bytesPerRow * c.height));
        }
    }
}

TEST_F(PlatformImages, OtherStatesFallBackToTheNormalImageButHaveNoSizeOfTheirOwn) {
    MadeImage made({Variant("PngImage")});
    ASSERT_EQ(made.code, 0);
    const inkrig::ImageP normal = made.image->imageForState(0);
    ASSERT_TRUE(normal);
    for (int state : {1, 2, 3, -1, 4, 1000}) {
        SCOPED_TRACE(state);
        EXPECT_EQ(made.image->imageForState(state), normal);
        EXPECT_EQ(made.size(state), std::make_pair(0, 0));
    }
}

TEST_F(PlatformImages, CacheKeysShareOneImageOnlyForOneSource) {
    const QvCore::String first = writeFile("a/icon.png", png(5, 5));
    const QvCore::String second = writeFile("b/icon.png", png(6, 6));
    MadeImage resources(
        {Variant("PngImage"), Variant("PngImage"), dataOf(png(2, 2)), dataOf(png(2, 2))});
    ASSERT_EQ(resources.code, 0);
    EXPECT_EQ(resources.image->imageForState(0), resources.image->imageForState(1));
    EXPECT_NE(resources.image->imageForState(2), resources.image->imageForState(3))
        << "image data has no key";

    // Two files of one name in different folders are two images.
    MadeImage files(
        {Variant(QvCore::FileSpec(first)), Variant(QvCore::FileSpec(second)), Variant(first)});
    ASSERT_EQ(files.code, 0);
    EXPECT_EQ(files.size(0), std::make_pair(5, 5));
    EXPECT_EQ(files.size(1), std::make_pair(6, 6));
    EXPECT_EQ(files.image->imageForState(2), files.image->imageForState(0));
}

TEST_F(PlatformImages, StatesWithoutAHostImage) {
    auto* host = new QvCore::LiveObject("HostPicture");
    Variant hostValue;
    hostValue.adoptLiveObject(host);

    MadeImage hostNormal({hostValue, Variant("PngImage")});
    ASSERT_EQ(hostNormal.code, 0);
    EXPECT_FALSE(hostNormal.image->imageForState(0)) << "the normal state is the host object";
    EXPECT_EQ(hostNormal.size(1), std::make_pair(48, 16));

    MadeImage failedBitmap({Variant("PngImage"), Variant("BrokenBitmap"), hostValue});
    ASSERT_EQ(failedBitmap.code, 0);
    EXPECT_EQ(failedBitmap.size(1), std::make_pair(0, 0));
    EXPECT_EQ(failedBitmap.image->imageForState(1), failedBitmap.image->imageForState(0));
    EXPECT_EQ(failedBitmap.image->imageForState(2), failedBitmap.image->imageForState(0));
}

TEST_F(PlatformImages, UnknownFormatsFailWithInvalidImageData) {
    const QvCore::String gif = writeFile("g.gif", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0});
    struct Case {
        const char* name;
        QvCore::Array arguments;
    };
    const Case kCases[] = {
        {"GIF file", {Variant(gif)}},
        {"resource of no image type", {Variant("Unknown")}},
        {"GIF file in a later state", {Variant("PngImage"), Variant(gif)}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        QvCore::Variant result;
        QvCore::Error error;
        EXPECT_EQ(trelis().call("newImage", c.arguments, result, &error), 509);
        EXPECT_EQ(error.getText(), "Invalid image data");
        EXPECT_FALSE(result.getLiveObject());
    }
}

TEST_F(PlatformImages, ExitFreesBytesAndBitmapsAndKeepsTheHostImages) {
    MadeImage made({Variant("ArgbIcon"), Variant("PngImage")});
    ASSERT_EQ(made.code, 0);
    EXPECT_EQ(win32sim::LiveGdiplusBlocks(), 1) << "the icon's bitmap is kept";
    ASSERT_EQ(trelis().exit(nullptr), 0);
    EXPECT_EQ(win32sim::LiveGdiplusBlocks(), 0);
    EXPECT_EQ(made.size(0), std::make_pair(16, 16));
    EXPECT_EQ(made.size(1), std::make_pair(48, 16));
}

// Image bytes come from files, resources and scripts: a header that is cut short or lies about
// its sizes gives no image, and no byte past the data is read (the sanitizer build checks).
TEST_F(PlatformImages, HeadersThatLieGiveNoImage) {
    Bytes cutPng = png(4, 4);
    cutPng.resize(20);
    Bytes cutFrame = jpeg(4, 4);
    cutFrame.resize(14);
    Bytes longSegment = jpeg(4, 4);
    longSegment[5] = 0xFF; // the application segment runs past the end
    const Bytes signatureOnly = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    struct Case {
        const char* name;
        Bytes bytes;
    };
    // clang-format off
    const Case kCases[] = {
        {"PNG signature only",          signatureOnly},
        {"PNG cut inside IHDR",         cutPng},
        {"PNG zero width",              png(0, 4)},
        {"PNG zero height",             png(4, 0)},
        {"PNG width above 2^31 - 1",    png(0x80000000u, 4)},
        {"PNG height of all ones",      png(4, 0xFFFFFFFFu)},
        {"JPEG start only",             {0xFF, 0xD8, 0xFF, 0xE0}},
        {"JPEG cut inside the frame",   cutFrame},
        {"JPEG segment past the end",   longSegment},
        {"JPEG zero height",            jpeg(4, 0)},
        {"JPEG zero width",             jpeg(0, 4)},
    };
    // clang-format on
    int file = 0;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const bool isPng = c.bytes[0] == 0x89;
        addResource(isPng ? 111 : 112, isPng ? u"PNGf" : u"JPGf", c.bytes);
        const Variant sources[] = {dataOf(c.bytes),
                                   Variant(writeFile("hostile" + std::to_string(++file), c.bytes)),
                                   Variant(isPng ? "HostilePng" : "HostileJpeg")};
        for (const Variant& source : sources) {
            MadeImage made({source});
            ASSERT_EQ(made.code, 0);
            EXPECT_EQ(made.size(0), std::make_pair(0, 0));
            EXPECT_FALSE(made.image->imageForState(0));
        }
    }
}

} // namespace Trelis
