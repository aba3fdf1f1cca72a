// Version.h: the operating-system version test (simulated version 10.0, service pack 0).
#pragma once

#include "win32/WinTypes.h"

ULONGLONG VerSetConditionMask(ULONGLONG mask, DWORD typeMask, BYTE condition);
// Compares major version, minor version and service pack as one version number, with the
// condition given for the most significant field in the type mask.
BOOL VerifyVersionInfoW(OSVERSIONINFOEXW* info, DWORD typeMask, DWORDLONG conditionMask);

namespace win32sim {

void SetOSVersion(DWORD major, DWORD minor, WORD servicePack);
// How often VerifyVersionInfoW ran since the last reset.
int VersionQueryCount();
void ResetVersion();

} // namespace win32sim
