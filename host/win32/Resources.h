// Resources.h: modules, their resources and icons, over an in-memory store per module.
#pragma once

#include "win32/WinTypes.h"

#include <string>
#include <vector>

// Null gives the executable's module; a name gives a module that a test added, else null.
HMODULE GetModuleHandleW(LPCWSTR name);
HRSRC FindResourceW(HMODULE module, LPCWSTR name, LPCWSTR type);
DWORD SizeofResource(HMODULE module, HRSRC resource);
HGLOBAL LoadResource(HMODULE module, HRSRC resource);
void* LockResource(HGLOBAL data);
BOOL FreeResource(HGLOBAL data);
// With a null module the system icons IDI_ERROR (32513), IDI_WARNING (32515) and IDI_INFORMATION
// (32516) are found; a module finds the icons a test added to it. The same icon gives the same
// handle.
HICON LoadIconW(HINSTANCE module, LPCWSTR name);

namespace win32sim {

// A resource name or type: an integer id, or a text when id is 0.
struct ResourceName {
    int id = 0;
    std::u16string text;
    static ResourceName from(LPCWSTR name);
    bool operator<(const ResourceName& other) const;
};

// Pixels of an icon, rows top down, in the GDI+ pixel format given.
struct IconImage {
    int width = 0;
    int height = 0;
    int pixelFormat = 0;
    std::vector<BYTE> pixels;
};

HMODULE AddModule(const std::u16string& name);
void AddResource(HMODULE module, LPCWSTR name, LPCWSTR type, const std::vector<BYTE>& bytes);
// An icon of a module is also found as its icon group resource (RT_GROUP_ICON, 20 bytes); the
// system icons (null module) are no resource.
void AddIcon(HMODULE module, int id, const IconImage& image);
// Null for a handle that LoadIconW did not give.
const IconImage* FindIcon(HICON icon);
// LoadResource calls not yet matched by FreeResource.
int LoadedResourceCount();
void ResetResources();

} // namespace win32sim
