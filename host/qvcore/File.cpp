// File.cpp: files over C streams (opening, reading, writing, positioning).
#include "qvcore/File.h"

#include "qvcore/Encoder.h"
#include "qvcore/ErrorCodes.h"
#include "qvcore/FileErrors.h"
#include "qvcore/Utf8.h"

#include <algorithm>
#include <sys/stat.h>

namespace QvCore {

// ---- Opening and closing ----

File::~File() {
    close();
}

int File::open(const String& mode, std::uint32_t /*type*/, std::uint32_t /*creator*/) {
    return openWith(mode, Encoding::UTF8);
}

int File::open(const String& mode, const String& encoding) {
    if (encoding.ucmp("BINARY") == 0) return openWith(mode, Encoding::Binary);
    if (encoding.ucmp("UTF-8") == 0 || encoding.ucmp("UTF8") == 0)
        return openWith(mode, Encoding::UTF8);
    return kErrBadArgument;
}

int File::openWith(const String& mode, Encoding encoding) {
    String letters = mode.toLower();
    if (letters.endsWith("b")) letters = letters.substr(0, letters.length() - 1);
    const char* streamMode = letters == "r"   ? "rb"
                             : letters == "e" ? "r+b"
                             : letters == "w" ? "wb"
                             : letters == "a" ? "ab"
                                              : nullptr;
    if (!streamMode) return kErrBadArgument;
    if (!mSpec.isValid()) return kErrFileNotFound;
    if (mSpec.isFolder()) return kErrFileNotFound;
    close();
    mFile = std::fopen(mSpec.getNativePath().c_str(), streamMode);
    if (!mFile) return codeForErrno(errno);
    mEncoding = encoding;
    mLastAccess = LastAccess::None;
    return kErrNone;
}

int File::close() {
    if (!mFile) return kErrNone;
    int result = std::fclose(mFile);
    mFile = nullptr;
    return result == 0 ? kErrNone : kErrIO;
}

// ---- Reading and writing ----

void File::switchAccess(LastAccess next) {
    if (mLastAccess != LastAccess::None && mLastAccess != next) std::fseek(mFile, 0, SEEK_CUR);
    mLastAccess = next;
}

int File::read(String& out, int count) {
    out.clear();
    if (!mFile) return kErrFileOpen;
    if (count <= 0) return kErrNone;
    switchAccess(LastAccess::Read);
    out = mEncoding == Encoding::Binary ? readBytes(count) : readUtf8(count);
    if (!std::ferror(mFile)) return kErrNone;
    std::clearerr(mFile);
    out.clear();
    return kErrIO;
}

String File::readBytes(int count) {
    std::string bytes;
    char chunk[65536]; // in chunks, so that a large count costs nothing for a small file
    while (static_cast<int>(bytes.size()) < count) {
        std::size_t wanted =
            std::min(sizeof(chunk), static_cast<std::size_t>(count) - bytes.size());
        std::size_t got = std::fread(chunk, 1, wanted, mFile);
        bytes.append(chunk, got);
        if (got < wanted) break;
    }
    return Encoder::decode(bytes);
}

String File::readUtf8(int count) {
    std::u16string units;
    std::string sequence;
    while (static_cast<int>(units.size()) < count) {
        int byte = std::getc(mFile);
        if (byte == EOF) break;
        // One UTF-8 sequence: the lead byte, then the continuation bytes it announces.
        sequence.assign(1, static_cast<char>(byte));
        int extra = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : byte >= 0xC0 ? 1 : 0;
        for (int i = 0; i < extra; ++i) {
            int next = std::getc(mFile);
            if (next == EOF) break;
            if ((next & 0xC0) != 0x80) {
                std::ungetc(next, mFile);
                break;
            }
            sequence += static_cast<char>(next);
        }
        Utf8::decodeInto(sequence, units, nullptr);
    }
    return String(std::move(units));
}

int File::write(const String& text, bool flushNow) {
    if (!mFile) return kErrFileOpen;
    std::string bytes;
    bool exact = mEncoding == Encoding::Binary ? Encoder::encode(text, bytes) : text.encode(bytes);
    if (!exact) return kErrBadArgument;
    switchAccess(LastAccess::Write);
    if (std::fwrite(bytes.data(), 1, bytes.size(), mFile) != bytes.size()) return kErrIO;
    return flushNow ? flush() : kErrNone;
}

int File::flush() {
    if (!mFile) return kErrFileOpen;
    return std::fflush(mFile) == 0 ? kErrNone : kErrIO;
}

// ---- Position ----

int File::seek(std::int64_t offset, SeekFrom from) {
    if (!mFile) return kErrFileOpen;
    int whence = from == SeekFrom::Start     ? SEEK_SET
                 : from == SeekFrom::Current ? SEEK_CUR
                                             : SEEK_END;
    if (fseeko(mFile, static_cast<off_t>(offset), whence) != 0) return kErrIO;
    mLastAccess = LastAccess::None;
    return kErrNone;
}

std::int64_t File::tell() const {
    return mFile ? static_cast<std::int64_t>(ftello(mFile)) : -1;
}

std::int64_t File::length() const {
    if (!mFile) return -1;
    std::fflush(mFile);
    struct stat info;
    if (::fstat(fileno(mFile), &info) != 0) return -1;
    return static_cast<std::int64_t>(info.st_size);
}

} // namespace QvCore
