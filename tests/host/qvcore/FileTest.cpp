// FileTest.cpp: file specs and files on a scratch folder: binary safety, modes, positions, codes.
#include "qvcore/File.h"

#include "qvcore/Encoder.h"
#include "qvcore/ErrorCodes.h"
#include "qvcore/FileSpec.h"
#include "qvcore/FourCC.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

using QvCore::File;
using QvCore::FileSpec;
using QvCore::String;

namespace {

// Runs File and FileSpec against real files in a scratch folder that is made for each test and
// removed after it. Content is prepared and checked with standard streams through writeBytes and
// bytesOf, so a mistake in File can't hide behind its own reading or writing. Calls report 0 or an
// error code, and the tests check what a failed call leaves on disk as well as its code. Bytes
// still buffered in an open File would not be seen by bytesOf, so the tests close or flush before
// they compare.
class FileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // An array rather than a pointer to a literal, because mkdtemp writes the final name over
        // the X characters.
        char pattern[] = "/tmp/qvcore-file-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        mFolder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(mFolder); }

    String path(const char* name) const { return String::fromUTF8(mFolder + "/" + name); }
    // A missing file reads as an empty string, so a match with "" does not prove that the file
    // exists.
    std::string bytesOf(const char* name) const {
        std::ifstream in(mFolder + "/" + name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void writeBytes(const char* name, const std::string& bytes) const {
        std::ofstream(mFolder + "/" + name, std::ios::binary) << bytes;
    }

    std::string mFolder;
};

TEST_F(FileTest, BinaryEncodingRoundTripsEveryByte) {
    std::string all;
    // The counter is an int because an 8-bit one would wrap to 0 and never reach 256.
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    writeBytes("all.bin", all);

    File file{FileSpec(path("all.bin"))};
    ASSERT_EQ(file.open("rb", "BINARY"), 0);
    EXPECT_EQ(file.length(), 256);
    String text;
    // Asking for more than is left is no error: the read returns 0 and the 256 units there are.
    ASSERT_EQ(file.read(text, 1000), 0);
    ASSERT_EQ(text.length(), 256);
    EXPECT_EQ(text[0], 0);
    // In binary encoding each byte becomes one code unit of equal value, so 0x89 is not taken for
    // a piece of UTF-8.
    EXPECT_EQ(text[0x89], 0x89);
    std::string back;
    EXPECT_TRUE(QvCore::Encoder::encode(text, back));
    EXPECT_EQ(back, all);

    ASSERT_EQ(file.seek(0), 0);
    ASSERT_EQ(file.read(text, std::numeric_limits<int>::max()), 0); // the whole file, no more
    EXPECT_EQ(text.length(), 256);

    // Reopened from the start, as an image sniffer reads a signature twice.
    ASSERT_EQ(file.seek(0), 0);
    ASSERT_EQ(file.read(text, 4), 0);
    // The length is passed because the text starts with a zero, which would otherwise end it at
    // once.
    EXPECT_EQ(text, String(u"\0\x01\x02\x03", 4));
    EXPECT_EQ(file.close(), 0);

    File out{FileSpec(path("copy.bin"))};
    ASSERT_EQ(out.open("w", "binary"), 0);
    EXPECT_EQ(out.write(text, true), 0);
    // U+0100 is above 0xFF and fits no single byte. The write is refused and the file keeps its
    // four bytes.
    EXPECT_EQ(out.write(String(u"\u0100"), true), QvCore::kErrBadArgument);
    out.close();
    EXPECT_EQ(bytesOf("copy.bin"), std::string("\0\x01\x02\x03", 4));
}

TEST_F(FileTest, Utf8TextRoundTripsAndRefusesUnpairedSurrogates) {
    File file{FileSpec(path("text.txt"))};
    ASSERT_EQ(file.open("w"), 0);
    EXPECT_EQ(file.write(String(u"\u00E9\U0001F600\n")), 0);
    // The refused write leaves nothing behind, not even the valid "bad" before the lone surrogate,
    // as the seven bytes below show: 2 for U+00E9, 4 for U+1F600 and 1 for the newline.
    EXPECT_EQ(file.write(String(u"bad\xD800")), QvCore::kErrBadArgument);
    file.close();
    EXPECT_EQ(bytesOf("text.txt"), "\xC3\xA9\xF0\x9F\x98\x80\n");

    ASSERT_EQ(file.open("r", "UTF-8"), 0);
    String text;
    // The count is in UTF-16 units, not bytes: 1 for U+00E9 and 2 for the pair use up six bytes of
    // the file.
    ASSERT_EQ(file.read(text, 3), 0); // the pair counts as two units
    EXPECT_EQ(text.u16(), u"\u00E9\U0001F600");
    ASSERT_EQ(file.read(text, 10), 0);
    EXPECT_EQ(text, "\n");
    // At the end of the file a read still returns 0, and the empty text is the only sign of it.
    ASSERT_EQ(file.read(text, 10), 0);
    EXPECT_TRUE(text.isEmpty());
}

TEST_F(FileTest, AppendsAtTheEndLikeTheLog) {
    writeBytes("log.txt", "1[0]: first\n");
    File file{FileSpec(path("log.txt"))};
    ASSERT_EQ(file.open("e", QvCore::fourCC("TEXT"), QvCore::fourCC("CWIE")), 0);
    ASSERT_EQ(file.flush(), 0);
    // Mode "e" keeps the old content, and this seek puts the next write behind it.
    ASSERT_EQ(file.seek(0, File::SeekFrom::End), 0);
    // The flag makes the bytes visible to bytesOf while the file is still open.
    ASSERT_EQ(file.write("2[1]: second\n", true), 0);
    EXPECT_EQ(bytesOf("log.txt"), "1[0]: first\n2[1]: second\n");
    ASSERT_EQ(file.seek(0), 0);
    String text;
    ASSERT_EQ(file.read(text, 5), 0); // reading after writing needs no care from the caller
    EXPECT_EQ(text, "1[0]:");
    // Five units were read, so the position is 5 and "!" replaces the space there instead of being
    // inserted.
    ASSERT_EQ(file.write("!"), 0);
    file.close();
    EXPECT_EQ(bytesOf("log.txt"), "1[0]:!first\n2[1]: second\n");
}

TEST_F(FileTest, OpenModesAndTheirFailures) {
    writeBytes("old.txt", "old");
    ::mkdir((mFolder + "/sub").c_str(), 0755);
    struct Case {
        const char* name;
        const char* mode;
        int code;
        const char* bytesAfter; // null: the file is not expected to exist
    };
    // The rows run in order on the same folder. The second empties old.txt, which is why the
    // failed opens at the end expect "" and not "old".
    const Case kCases[] = {
        {"old.txt", "r", 0, "old"},
        {"old.txt", "w", 0, ""},
        {"missing.txt", "r", QvCore::kErrFileNotFound, nullptr},
        {"missing.txt", "e", QvCore::kErrFileNotFound, nullptr},
        {"new.txt", "w", 0, ""},
        {"sub", "r", QvCore::kErrFileNotFound, nullptr},
        {"no/such/folder.txt", "w", QvCore::kErrFileNotFound, nullptr},
        {"old.txt", "x", QvCore::kErrBadArgument, ""},
        {"old.txt", "", QvCore::kErrBadArgument, ""},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.mode);
        File file{FileSpec(path(c.name))};
        EXPECT_EQ(file.open(c.mode), c.code);
        EXPECT_EQ(file.isOpen(), c.code == 0);
        if (c.bytesAfter) {
            EXPECT_EQ(bytesOf(c.name), c.bytesAfter);
        }
    }
    File file{FileSpec(path("old.txt"))};
    EXPECT_EQ(file.open("r", "EBCDIC"), QvCore::kErrBadArgument);
    String text;
    EXPECT_EQ(file.read(text, 1), QvCore::kErrFileOpen);
    EXPECT_EQ(file.write("x"), QvCore::kErrFileOpen);
    EXPECT_EQ(file.seek(0), QvCore::kErrFileOpen);
    // On a file that is not open, length answers -1 instead of a code, and close succeeds.
    EXPECT_EQ(file.length(), -1);
    EXPECT_EQ(file.close(), 0);
}

TEST_F(FileTest, SpecResolvesQueriesAndDeletes) {
    writeBytes("a.txt", "a");
    ::mkdir((mFolder + "/sub").c_str(), 0755);
    writeBytes("sub/b.txt", "b");

    FileSpec spec(path("sub/../sub/./b.txt"));
    // Until resolve is called, the path comes back exactly as it was given.
    EXPECT_EQ(spec.getResolvedPath(), path("sub/../sub/./b.txt"));
    ASSERT_EQ(spec.resolve(), 0);
    // The expected path is made canonical too, since the temporary folder may itself lie behind a
    // symbolic link.
    EXPECT_EQ(spec.getResolvedPath(),
              String::fromUTF8(std::filesystem::canonical(mFolder).string() + "/sub/b.txt"));
    EXPECT_EQ(spec.getName(), "b.txt");
    EXPECT_TRUE(spec.exists());
    EXPECT_TRUE(spec.isFile());
    EXPECT_FALSE(spec.isFolder());

    FileSpec folder(path("sub/"));
    ASSERT_EQ(folder.resolve(), 0);
    EXPECT_TRUE(folder.isFolder());
    EXPECT_FALSE(folder.isFile());
    // Resolving drops the trailing slash, so the name is "sub" and not empty.
    EXPECT_EQ(folder.getName(), "sub");
    EXPECT_EQ(folder.remove(), QvCore::kErrIO); // not empty
    // The file has to go first; only then can the folder be removed below.
    EXPECT_EQ(spec.remove(), 0);
    EXPECT_FALSE(spec.exists());
    EXPECT_EQ(spec.remove(), QvCore::kErrFileNotFound);
    EXPECT_EQ(folder.remove(), 0);

    FileSpec missing(path("missing/x.txt"));
    EXPECT_EQ(missing.resolve(), 0); // a path need not exist to be resolved
    EXPECT_FALSE(missing.exists());
    EXPECT_FALSE(missing.isProtected());
}

TEST_F(FileTest, InvalidPathsFailWithoutTouchingAnything) {
    // An empty path, one with a zero inside and one with an unpaired surrogate. The zero matters
    // because a C string would end there and name the file "a".
    const String kInvalid[] = {String(), String(u"a\0b", 3), String(u"bad\xDC00")};
    for (const String& text : kInvalid) {
        FileSpec spec(text);
        EXPECT_FALSE(spec.isValid());
        EXPECT_EQ(spec.resolve(), QvCore::kErrFileNotFound);
        EXPECT_FALSE(spec.exists());
        EXPECT_EQ(spec.remove(), QvCore::kErrFileNotFound);
        File file(spec);
        EXPECT_EQ(file.open("w"), QvCore::kErrFileNotFound);
    }
}

TEST_F(FileTest, ReadOnlyFilesAreProtected) {
    writeBytes("locked.txt", "x");
    ::chmod((mFolder + "/locked.txt").c_str(), 0444);
    FileSpec spec(path("locked.txt"));
    EXPECT_TRUE(spec.isProtected());
    // An empty name gives the scratch folder itself, which is writable.
    EXPECT_FALSE(FileSpec(path("")).isProtected());
    writeBytes("open.txt", "x");
    EXPECT_FALSE(FileSpec(path("open.txt")).isProtected());
    if (::geteuid() == 0) return; // the superuser may still open it for writing
    File file(spec);
    EXPECT_EQ(file.open("e"), QvCore::kErrProtected);
}

} // namespace
