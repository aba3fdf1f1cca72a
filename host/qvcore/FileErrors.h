// FileErrors.h: the runtime's codes for failed POSIX file calls.
#pragma once

#include "qvcore/ErrorCodes.h"

#include <cerrno>

namespace QvCore {

inline int codeForErrno(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR: return kErrFileNotFound;
    case EACCES:
    case EPERM:
    case EROFS: return kErrProtected;
    default: return kErrIO;
    }
}

} // namespace QvCore
