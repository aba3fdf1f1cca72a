// Version.cpp: the simulated version and its comparison.
#include "win32/Version.h"

#include <tuple>

namespace {

struct VersionWorld {
    DWORD major;
    DWORD minor;
    WORD servicePack;
    int queries;
};

constexpr VersionWorld kDefaultVersion = {10, 0, 0, 0};
VersionWorld gVersion = kDefaultVersion;

// Three bits of condition per type bit, as Windows packs them.
BYTE conditionOf(DWORDLONG mask, DWORD typeBit) {
    int index = 0;
    while (typeBit > 1) {
        typeBit >>= 1;
        ++index;
    }
    return static_cast<BYTE>((mask >> (index * 3)) & 7);
}

} // namespace

ULONGLONG VerSetConditionMask(ULONGLONG mask, DWORD typeMask, BYTE condition) {
    for (DWORD bit = 1; bit != 0 && bit <= typeMask; bit <<= 1) {
        if (!(typeMask & bit)) continue;
        int index = 0;
        for (DWORD b = bit; b > 1; b >>= 1)
            ++index;
        mask &= ~(ULONGLONG{7} << (index * 3));
        mask |= ULONGLONG{static_cast<BYTE>(condition & 7)} << (index * 3);
    }
    return mask;
}

BOOL VerifyVersionInfoW(OSVERSIONINFOEXW* info, DWORD typeMask, DWORDLONG conditionMask) {
    ++gVersion.queries;
    if (!info || typeMask == 0) return FALSE;
    // Fields not named in the type mask take part as equal on both sides.
    const auto field = [&](DWORD bit, DWORD have, DWORD want) {
        return (typeMask & bit) ? std::make_pair(have, want) : std::make_pair(DWORD{0}, DWORD{0});
    };
    const auto major = field(VER_MAJORVERSION, gVersion.major, info->dwMajorVersion);
    const auto minor = field(VER_MINORVERSION, gVersion.minor, info->dwMinorVersion);
    const auto pack = field(VER_SERVICEPACKMAJOR, gVersion.servicePack, info->wServicePackMajor);
    const auto have = std::make_tuple(major.first, minor.first, pack.first);
    const auto want = std::make_tuple(major.second, minor.second, pack.second);
    const DWORD leading = (typeMask & VER_MAJORVERSION)   ? VER_MAJORVERSION
                          : (typeMask & VER_MINORVERSION) ? VER_MINORVERSION
                                                          : VER_SERVICEPACKMAJOR;
    switch (conditionOf(conditionMask, leading)) {
    case VER_EQUAL: return have == want;
    case VER_GREATER: return have > want;
    case VER_GREATER_EQUAL: return have >= want;
    case VER_LESS: return have < want;
    case VER_LESS_EQUAL: return have <= want;
    default: return FALSE;
    }
}

namespace win32sim {

void SetOSVersion(DWORD major, DWORD minor, WORD servicePack) {
    gVersion.major = major;
    gVersion.minor = minor;
    gVersion.servicePack = servicePack;
}

int VersionQueryCount() {
    return gVersion.queries;
}

void ResetVersion() {
    gVersion = kDefaultVersion;
}

} // namespace win32sim
