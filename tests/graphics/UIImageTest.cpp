// UIImageTest.cpp: image states from resources, files, data and host objects, their formats,
// raw data, members, copies and equality.
#include "graphics/UIImage.h"
#include "support/RuntimeErrorCode.h"
#include "support/ToolkitFixture.h"

#include "qvcore/ErrorCodes.h"
#include "qvcore/FileSpec.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace Trelis {
namespace {

using QvCore::Array;
using QvCore::String;
using QvCore::Variant;

// Expected from finalize() when a file starts with neither a PNG nor a JPEG signature, and from
// getRawImageData() when a file exceeds the size limit.
constexpr int kInvalidImageData = 509;

// The signature contains CR LF, so reading or writing a file in text mode could alter it.
const std::string kPNGBytes = std::string("\x89PNG\r\n\x1a\n", 8) + "rest";
const std::string kJPEGBytes = "\xFF\xD8\xFF\xE0jfif";
// Differs from kJPEGBytes in the fourth byte, DB in place of E0, which is enough for it not to be
// recognized.
const std::string kJPEGWithoutAppMarker = "\xFF\xD8\xFF\xDBquant";
const std::string kGIFBytes = "GIF89a....";

// The empty entry ends the table. Both tables are at namespace scope because the dictionary points
// at the ids and is itself appended to the resource names.
const ResourceIdEntry kImageIds[] = {{"SP_Folder", 1, 10}, {}};
const ResourceDictionary kImages = {100, nullptr, kImageIds, nullptr};

// A string whose code units are the bytes.
String bytesAsText(const std::string& bytes) {
    String text;
    // The loop variable is unsigned so that 0x89 becomes code unit 0x0089; a signed char would be
    // sign-extended to 0xFF89 and the signature would no longer match.
    for (unsigned char byte : bytes)
        text += String(1, static_cast<char16_t>(byte));
    return text;
}

// Gives each test a folder of its own for image files and one known resource name, SP_Folder, so
// that a string can be tried as a resource, a path or image data.
class Images : public ToolkitFixture {
protected:
    void SetUp() override {
        ToolkitFixture::SetUp();
        resourceNames().append(kImages);
        // The process id keeps test processes running at the same time out of each other's files.
        mFolder = std::filesystem::temp_directory_path() /
                  ("trelis-images-" + std::to_string(::getpid()));
        std::filesystem::create_directories(mFolder);
    }
    void TearDown() override {
        std::filesystem::remove_all(mFolder);
        ToolkitFixture::TearDown();
    }
    // A file in the test folder holding the bytes; answers its path.
    std::string writeFile(const std::string& name, const std::string& bytes) {
        const std::string path = (mFolder / name).string();
        // Binary mode keeps CR LF as written. The temporary stream closes at the end of this
        // statement, so the file is complete when its path is returned.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    std::string folder() const { return mFolder.string(); }

private:
    std::filesystem::path mFolder;
};

// The image made from the arguments, with one reference for the caller, or the code thrown.
struct MadeImage {
    TestImage* image = nullptr;
    int code = 0;
    // Releases the image on each way out of a test, also after a failed ASSERT. The struct is
    // passed by reference because a copy would release the same image twice.
    ~MadeImage() {
        if (image) image->release();
    }
};

void make(MadeImage& made, const Array& arguments) {
    // If the constructor throws, the assignment never happens: image stays null, the destructor
    // has nothing to release, and the code is kept.
    made.code = codeOf([&] { made.image = new TestImage(arguments); });
}

TEST_F(Images, StatesFromEachKindOfValue) {
    const std::string png = writeFile("picture.png", kPNGBytes);
    auto* host = new QvCore::LiveObject("HostPicture");
    Variant hostValue;
    // Takes over the reference from new, so the test does not release the host object itself.
    hostValue.adoptLiveObject(host);
    struct Case {
        const char* name;
        Variant value;
        UIImageSource source;
        // A file's format stays undefined at this point, with an empty format name, whereas data
        // is recognized by its signature at once.
        UIImageFormat format;
        const char* formatName;
        // A path given as a string is the name in full, while a file value yields the file name
        // alone, "picture.png". Data and host objects have no name.
        String imageName;
    };
    // clang-format off
    const Case kCases[] = {
        {"PNG data", bytesAsText(kPNGBytes), kImageSourceData, kImageFormatPNG, "PNG", ""},
        {"JPEG data", bytesAsText(kJPEGBytes), kImageSourceData, kImageFormatJPEG, "JPEG", ""},
        {"resource", Variant("SP_Folder"), kImageSourceResource, kImageFormatResource, "resource",
         "SP_Folder"},
        {"path", Variant(png.c_str()), kImageSourceFile, kImageFormatUndefined, "",
         String(png.c_str())},
        {"file value", Variant(QvCore::FileSpec(png.c_str())), kImageSourceFile,
         kImageFormatUndefined, "", "picture.png"},
        {"host object", hostValue, kImageSourceHostObject, kImageFormatResource, "resource", ""},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        MadeImage made;
        make(made, {c.value});
        ASSERT_EQ(made.code, 0);
        EXPECT_EQ(made.image->getImageSource(0), c.source);
        EXPECT_EQ(made.image->getImageFormat(0), c.format);
        Variant value;
        EXPECT_EQ(made.image->get("format", value), 0);
        EXPECT_EQ(value.toString(), String(c.formatName));
        EXPECT_EQ(made.image->get("name", value), 0);
        EXPECT_EQ(value.toString(), c.imageName);
        // States without an argument have no source.
        EXPECT_EQ(made.image->getImageSource(1), kImageSourceNone);
    }
}

// Undefined is refused for the first state but allowed for later ones, as LaterStates shows. Text
// that is neither image data nor a resource name is tried as a path, so bytes with an unknown
// signature end as a file that was not found; a directory does not count as a file.
TEST_F(Images, RefusedValues) {
    const std::string jpegLike = writeFile("SP_Folder", kJPEGWithoutAppMarker);
    struct Case {
        const char* name;
        Array arguments;
        int code;
    };
    // clang-format off
    const Case kCases[] = {
        {"undefined normal state", {Variant()}, QvCore::kErrBadArgument},
        {"null", {Variant::null()}, QvCore::kErrBadArgument},
        {"number", {Variant(3)}, QvCore::kErrBadArgument},
        {"boolean in a later state",
         {Variant("SP_Folder"), Variant(true)},
         QvCore::kErrBadArgument},
        {"missing file", {Variant((folder() + "/none.png").c_str())}, QvCore::kErrFileNotFound},
        {"directory", {Variant(folder().c_str())}, QvCore::kErrFileNotFound},
        {"FF D8 FF DB is not JPEG data",
         {bytesAsText(kJPEGWithoutAppMarker)},
         QvCore::kErrFileNotFound},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        MadeImage made;
        make(made, c.arguments);
        EXPECT_EQ(made.code, c.code);
    }
}

TEST_F(Images, LaterStates) {
    MadeImage made;
    // The position of an argument is the number of its state: the undefined second one leaves
    // state 1 empty and the fourth fills state 3. The number 7 would be refused in any of the
    // first four places.
    make(made,
         {Variant("SP_Folder"), Variant(), Variant("SP_Folder"), Variant("SP_Folder"), Variant(7)});
    ASSERT_EQ(made.code, 0) << "a fifth argument is ignored here";
    EXPECT_EQ(made.image->getImageSource(1), kImageSourceNone);
    EXPECT_EQ(made.image->getImageSource(3), kImageSourceResource);
    EXPECT_EQ(made.image->toString(), String("SP_Folder"));
}

TEST_F(Images, FinalizeSniffsFiles) {
    struct Case {
        const char* name;
        std::string bytes;
        UIImageFormat format;
        int code;
    };
    // clang-format off
    const Case kCases[] = {
        {"png", kPNGBytes, kImageFormatPNG, 0},
        {"jpeg", kJPEGBytes, kImageFormatJPEG, 0},
        {"gif", kGIFBytes, kImageFormatUndefined, kInvalidImageData},
        {"jpeg without app marker", kJPEGWithoutAppMarker, kImageFormatUndefined,
         kInvalidImageData},
        {"short", "\x89P", kImageFormatUndefined, kInvalidImageData},
        {"empty", "", kImageFormatUndefined, kInvalidImageData},
    };
    // clang-format on
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        MadeImage made;
        make(made, {Variant(writeFile(std::string("f-") + c.name, c.bytes).c_str())});
        // Construction accepts even the empty file, since the content is first examined by
        // finalize().
        ASSERT_EQ(made.code, 0);
        EXPECT_EQ(codeOf([&] { made.image->finalize(0); }), c.code);
        // Also checked after a failure, where the format has to remain undefined.
        EXPECT_EQ(made.image->getImageFormat(0), c.format);
    }
}

TEST_F(Images, RawDataOfFilesAndData) {
    const std::string path = writeFile("data.png", kPNGBytes);
    MadeImage made;
    // Three sources in one image: state 0 is read from disk, state 1 is turned back from code
    // units to bytes, and state 2, a resource, has no raw data and answers an empty vector without
    // an error.
    make(made, {Variant(path.c_str()), bytesAsText(kJPEGBytes), Variant("SP_Folder")});
    ASSERT_EQ(made.code, 0);
    const std::vector<unsigned char> file = made.image->getRawImageData(0);
    EXPECT_EQ(std::string(file.begin(), file.end()), kPNGBytes) << "read as bytes, CR LF kept";
    const std::vector<unsigned char> data = made.image->getRawImageData(1);
    EXPECT_EQ(std::string(data.begin(), data.end()), kJPEGBytes);
    EXPECT_TRUE(made.image->getRawImageData(2).empty());
    Variant pathname;
    EXPECT_EQ(made.image->get("pathname", pathname), 0);
    EXPECT_EQ(pathname.toString(), QvCore::FileSpec(path.c_str()).getResolvedPath());
}

TEST_F(Images, HugeFilesAreRefused) {
    const std::string path = writeFile("huge.png", kPNGBytes);
    // One byte above the limit, the smallest size that must be refused. Construction still
    // succeeds; the error comes when the data is asked for.
    std::filesystem::resize_file(path, UIImage::kMaxImageFileBytes + 1); // sparse
    MadeImage made;
    make(made, {Variant(path.c_str())});
    ASSERT_EQ(made.code, 0);
    EXPECT_EQ(codeOf([&] { made.image->getRawImageData(0); }), kInvalidImageData);
}

TEST_F(Images, SizeMember) {
    MadeImage made;
    make(made, {Variant("SP_Folder")});
    Variant size;
    ASSERT_EQ(made.image->get("size", size), 0);
    // The size is an object, so the width is read as a member of it.
    ASSERT_TRUE(size.getLiveObject());
    Variant width;
    EXPECT_EQ(size.getLiveObject()->get("width", width), 0);
    EXPECT_EQ(width.toNumber(), 16);
}

TEST_F(Images, CopiesAndEquality) {
    const std::string path = writeFile("copy.png", kPNGBytes);
    MadeImage made;
    make(made, {Variant("SP_Folder"), Variant(path.c_str()), bytesAsText(kPNGBytes)});
    ASSERT_EQ(made.code, 0);
    auto* copy = new TestImage(*made.image);
    EXPECT_EQ(copy->getImageSource(0), kImageSourceResource);
    EXPECT_EQ(copy->getImageSource(1), kImageSourceFile);
    // The original was given a path string, whose name would be the whole path; the copy is made
    // from the file specification and so answers the short name.
    EXPECT_EQ(copy->getName(1), String("copy.png")) << "a file value's name";
    EXPECT_EQ(copy->getImageFormat(2), kImageFormatPNG);
    // Equality compares the file specifications by identity, so a copy with a file state differs
    // from its source, although both name the same file.
    EXPECT_FALSE(*copy == *made.image) << "the file specifications are other objects";
    EXPECT_TRUE(*made.image == *made.image);
    copy->release();

    auto* host = new QvCore::LiveObject("HostPicture");
    Variant hostValue;
    hostValue.adoptLiveObject(host);
    MadeImage hosted;
    make(hosted, {hostValue});
    // An image with a host object cannot be copied. The copy constructor throws, so the release()
    // on this line is not reached and no object is left behind.
    EXPECT_EQ(codeOf([&] { (new TestImage(*hosted.image))->release(); }), QvCore::kErrBadArgument);
}

TEST_F(Images, ExitReleasesFilesAndHostObjects) {
    auto* host = new QvCore::LiveObject("HostPicture");
    Variant hostValue;
    hostValue.adoptLiveObject(host);
    MadeImage made;
    make(made, {hostValue, Variant(writeFile("exit.png", kPNGBytes).c_str())});
    ASSERT_EQ(made.code, 0);
    // One reference belongs to hostValue and one to the image; the temporary argument array is
    // already gone.
    EXPECT_EQ(host->getRefCount(), 2);
    // The image listens to the global object and lets go of its files and host objects on this
    // message, though it stays alive until `made` releases it.
    global().broadcast(TrelisBase::kMsgExit);
    EXPECT_EQ(host->getRefCount(), 1);
    EXPECT_EQ(made.image->getImageFileSpec(1), nullptr);
    // It has also stopped listening, so a second exit message would not reach it.
    EXPECT_FALSE(made.image->isListeningTo(global()));
}

} // namespace
} // namespace Trelis
