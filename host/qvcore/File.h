// File.h: an open file of the local file system, reading and writing text in a chosen encoding.
#pragma once

#include "qvcore/FileSpec.h"
#include "qvcore/String.h"

#include <cstdint>
#include <cstdio>

namespace QvCore {

// Owned by whoever made it (by value or unique_ptr); closes its file when destroyed. Files are
// always opened in binary: "UTF-8" text is stored as it is written, "BINARY" text stores one byte
// per code unit (units 0 to 255), so any byte sequence reads back unchanged.
class File {
public:
    enum class SeekFrom { Start, Current, End };

    explicit File(const FileSpec& spec) : mSpec(spec) {}
    File(const File&) = delete; // one owner of the open file
    File& operator=(const File&) = delete;
    ~File();

    // Modes: "r" read an existing file, "e" read and write an existing file, "w" write a new or
    // emptied file, "a" append to a new or existing file; a "b" is accepted and changes nothing.
    // Type and creator are kept by other platforms and ignored here. Answers 0,
    // kErrBadArgument for an unknown mode or encoding, kErrFileNotFound, kErrProtected or kErrIO.
    int open(const String& mode, std::uint32_t type = 0, std::uint32_t creator = 0);
    int open(const String& mode, const String& encoding); // "UTF-8" (the default) or "BINARY"
    int close();                                          // 0 also when it was not open
    bool isOpen() const { return mFile != nullptr; }
    const FileSpec& getSpec() const { return mSpec; }

    // Reads up to count code units; fewer at the end of the file. Malformed UTF-8 reads as
    // U+FFFD.
    int read(String& out, int count);
    // Writes the text; with flush true it is handed to the system at once. Text that the
    // encoding cannot hold (an unpaired surrogate, a unit above 255 in BINARY) gives
    // kErrBadArgument and writes nothing.
    int write(const String& text, bool flush = false);
    int flush();
    int seek(std::int64_t offset, SeekFrom from = SeekFrom::Start);
    std::int64_t tell() const;   // -1 when not open
    std::int64_t length() const; // in bytes; -1 when not open

private:
    enum class Encoding { UTF8, Binary };
    enum class LastAccess { None, Read, Write };

    int openWith(const String& mode, Encoding encoding);
    String readBytes(int count);
    String readUtf8(int count);
    // C streams need a positioning call between reading and writing.
    void switchAccess(LastAccess next);

    FileSpec mSpec;
    std::FILE* mFile = nullptr;
    Encoding mEncoding = Encoding::UTF8;
    LastAccess mLastAccess = LastAccess::None;
};

} // namespace QvCore
