// FileSpec.h: a file or folder path of the local file system.
#pragma once

#include "qvcore/String.h"

#include <string>

namespace QvCore {

// A value naming a path; nothing is touched until it is asked. Relative paths are taken from
// the working folder. The queries use the resolved path once resolve() succeeded, else the path
// as given.
class FileSpec {
public:
    FileSpec() = default;
    explicit FileSpec(const String& path);

    // A non-empty path that encodes as UTF-8 and holds no NUL.
    bool isValid() const { return mValid; }
    // Makes the path absolute and normal (".", ".." and links resolved as far as the path
    // exists). 0, or kErrFileNotFound for an invalid path.
    int resolve();
    bool isResolved() const { return mResolved; }

    const String& getPath() const { return mPath; } // as given
    String getResolvedPath() const;                 // the path as given until resolved
    String getName() const;                         // the last part of the path
    const std::string& getNativePath() const { return mNative; }

    bool exists() const;
    bool isFile() const;   // an existing plain file (following links)
    bool isFolder() const; // an existing folder
    // Exists, but is read-only (its owner may not write it) or this process may not change it.
    bool isProtected() const;

    // Deletes the file, or the folder when it is empty. 0, kErrFileNotFound, kErrProtected, or
    // kErrIO for any other refusal.
    int remove() const;

    bool operator==(const FileSpec& other) const { return mNative == other.mNative; }
    bool operator!=(const FileSpec& other) const { return !(*this == other); }

private:
    String mPath;
    std::string mNative; // UTF-8 bytes of the path in use
    bool mValid = false;
    bool mResolved = false;
};

} // namespace QvCore
