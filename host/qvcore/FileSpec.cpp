// FileSpec.cpp: paths over POSIX (resolution, queries, deletion).
#include "qvcore/FileSpec.h"

#include "qvcore/ErrorCodes.h"
#include "qvcore/FileErrors.h"

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace QvCore {

namespace {

bool statPath(const std::string& path, struct stat& info) {
    return !path.empty() && ::stat(path.c_str(), &info) == 0;
}

} // namespace

FileSpec::FileSpec(const String& path) : mPath(path) {
    mValid = !path.isEmpty() && path.find(String(1, u'\0')) < 0 && path.encode(mNative);
    if (!mValid) mNative.clear();
}

int FileSpec::resolve() {
    if (!mValid) return kErrFileNotFound;
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(mNative, error);
    if (error) return kErrFileNotFound;
    std::filesystem::path normal = std::filesystem::weakly_canonical(absolute, error);
    if (error) normal = absolute.lexically_normal();
    std::string native = normal.string();
    // A folder keeps no trailing separator, except the root itself.
    if (native.size() > 1 && native.back() == '/') native.pop_back();
    mNative = native;
    mResolved = true;
    return kErrNone;
}

String FileSpec::getResolvedPath() const {
    return mResolved ? String::fromUTF8(mNative) : mPath;
}

String FileSpec::getName() const {
    return String::fromUTF8(std::filesystem::path(mNative).filename().string());
}

bool FileSpec::exists() const {
    struct stat info;
    return statPath(mNative, info);
}

bool FileSpec::isFile() const {
    struct stat info;
    return statPath(mNative, info) && S_ISREG(info.st_mode);
}

bool FileSpec::isFolder() const {
    struct stat info;
    return statPath(mNative, info) && S_ISDIR(info.st_mode);
}

bool FileSpec::isProtected() const {
    struct stat info; // read-only counts even for the superuser, who may write anything
    if (!statPath(mNative, info)) return false;
    return (info.st_mode & S_IWUSR) == 0 || ::access(mNative.c_str(), W_OK) != 0;
}

int FileSpec::remove() const {
    if (!mValid) return kErrFileNotFound;
    struct stat info; // a link is deleted itself, never what it points to
    bool folder = ::lstat(mNative.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
    int result = folder ? ::rmdir(mNative.c_str()) : ::unlink(mNative.c_str());
    return result == 0 ? kErrNone : codeForErrno(errno);
}

} // namespace QvCore
