// Windows.h: the Windows API subset of the stand-in, in one include as the platform offers it.
#pragma once

#include "win32/Keyboard.h"
#include "win32/Monitors.h"
#include "win32/Resources.h"
#include "win32/Version.h"
#include "win32/WinTypes.h"
#include "win32/WindowTable.h"
