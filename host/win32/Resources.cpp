// Resources.cpp: the simulated module store, resource loading and icons.
#include "win32/Resources.h"

#include <map>
#include <tuple>

namespace {

const HMODULE kExecutableModule = reinterpret_cast<HMODULE>(0x400000);

struct ResourceWorld {
    std::map<std::u16string, HMODULE> modules;
    std::uintptr_t nextModule = 0x500000;
    using Key = std::tuple<HMODULE, win32sim::ResourceName, win32sim::ResourceName>;
    std::map<Key, size_t> index; // key -> entry number
    std::vector<std::vector<BYTE>> entries;
    std::map<std::pair<HMODULE, int>, size_t> iconIndex;
    std::vector<win32sim::IconImage> icons;
    int loaded = 0;
};

ResourceWorld* gWorld = nullptr;

win32sim::IconImage systemIcon(BYTE red, BYTE green, BYTE blue) {
    win32sim::IconImage icon;
    icon.width = 32;
    icon.height = 32;
    icon.pixelFormat = 0x26200A; // 32 bits per pixel ARGB
    for (int i = 0; i < 32 * 32; ++i)
        icon.pixels.insert(icon.pixels.end(), {blue, green, red, 0xFF});
    return icon;
}

ResourceWorld& world() {
    if (!gWorld) {
        gWorld = new ResourceWorld;
        win32sim::AddIcon(nullptr, 32513, systemIcon(0xD0, 0x20, 0x20));
        win32sim::AddIcon(nullptr, 32515, systemIcon(0xF0, 0xC0, 0x10));
        win32sim::AddIcon(nullptr, 32516, systemIcon(0x20, 0x60, 0xD0));
    }
    return *gWorld;
}

// Handles carry the entry number plus one, so that none is null.
template <typename Handle> Handle handleOf(size_t entry) {
    return reinterpret_cast<Handle>(entry + 1);
}

template <typename Handle> const std::vector<BYTE>* entryOf(Handle handle) {
    const auto n = reinterpret_cast<std::uintptr_t>(handle);
    if (n == 0 || n > world().entries.size()) return nullptr;
    return &world().entries[n - 1];
}

} // namespace

HMODULE GetModuleHandleW(LPCWSTR name) {
    if (!name) return kExecutableModule;
    auto it = world().modules.find(name);
    return it == world().modules.end() ? nullptr : it->second;
}

HRSRC FindResourceW(HMODULE module, LPCWSTR name, LPCWSTR type) {
    if (!name || !type) return nullptr;
    if (!module) module = kExecutableModule;
    auto it = world().index.find(
        {module, win32sim::ResourceName::from(name), win32sim::ResourceName::from(type)});
    return it == world().index.end() ? nullptr : handleOf<HRSRC>(it->second);
}

DWORD SizeofResource(HMODULE, HRSRC resource) {
    const auto* bytes = entryOf(resource);
    return bytes ? static_cast<DWORD>(bytes->size()) : 0;
}

HGLOBAL LoadResource(HMODULE, HRSRC resource) {
    if (!entryOf(resource)) return nullptr;
    ++world().loaded;
    return reinterpret_cast<HGLOBAL>(resource);
}

void* LockResource(HGLOBAL data) {
    const auto* bytes = entryOf(data);
    return bytes ? const_cast<BYTE*>(bytes->data()) : nullptr;
}

BOOL FreeResource(HGLOBAL data) {
    if (!entryOf(data) || world().loaded == 0) return FALSE;
    --world().loaded;
    return TRUE;
}

HICON LoadIconW(HINSTANCE module, LPCWSTR name) {
    if (!name || !IS_INTRESOURCE(name)) return nullptr;
    const int id = static_cast<int>(reinterpret_cast<std::uintptr_t>(name));
    auto it = world().iconIndex.find({module, id});
    return it == world().iconIndex.end() ? nullptr : handleOf<HICON>(it->second);
}

namespace win32sim {

ResourceName ResourceName::from(LPCWSTR name) {
    ResourceName result;
    if (IS_INTRESOURCE(name))
        result.id = static_cast<int>(reinterpret_cast<std::uintptr_t>(name));
    else
        result.text = name;
    return result;
}

bool ResourceName::operator<(const ResourceName& other) const {
    return std::tie(id, text) < std::tie(other.id, other.text);
}

HMODULE AddModule(const std::u16string& name) {
    auto& slot = world().modules[name];
    if (!slot) {
        slot = reinterpret_cast<HMODULE>(world().nextModule);
        world().nextModule += 0x10000;
    }
    return slot;
}

void AddResource(HMODULE module, LPCWSTR name, LPCWSTR type, const std::vector<BYTE>& bytes) {
    if (!module) module = kExecutableModule;
    const ResourceWorld::Key key{module, ResourceName::from(name), ResourceName::from(type)};
    auto it = world().index.find(key);
    if (it != world().index.end()) {
        world().entries[it->second] = bytes;
        return;
    }
    world().index[key] = world().entries.size();
    world().entries.push_back(bytes);
}

void AddIcon(HMODULE module, int id, const IconImage& image) {
    if (module) {
        // A module's icon is an icon group resource: its directory of one 32-bit image.
        const BYTE w = static_cast<BYTE>(image.width);
        const BYTE h = static_cast<BYTE>(image.height);
        AddResource(module, MAKEINTRESOURCEW(id), RT_GROUP_ICON,
                    {0, 0, 1, 0, 1, 0, w, h, 0, 0, 1, 0, 32, 0, 0, 0, 0, 0, 1, 0});
    }
    auto it = world().iconIndex.find({module, id});
    if (it != world().iconIndex.end()) {
        world().icons[it->second] = image;
        return;
    }
    world().iconIndex[{module, id}] = world().icons.size();
    world().icons.push_back(image);
}

const IconImage* FindIcon(HICON icon) {
    const auto n = reinterpret_cast<std::uintptr_t>(icon);
    if (n == 0 || n > world().icons.size()) return nullptr;
    return &world().icons[n - 1];
}

int LoadedResourceCount() {
    return world().loaded;
}

void ResetResources() {
    delete gWorld;
    gWorld = nullptr;
}

} // namespace win32sim
