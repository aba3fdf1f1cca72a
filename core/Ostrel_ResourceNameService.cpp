// Ostrel_ResourceNameService.cpp: resource types, bytes and icons of named module resources.
#include "core/Ostrel_ResourceNameService.h"

#include "inkrig/Supplier.h"
#include "win32/Gdiplus.h"
#include "win32/Resources.h"

#include <algorithm>
#include <iterator>

namespace Trelis {

namespace {

// Probing order: a resource stored under several types reports the first.
const LPCWSTR kResourceTypes[] = {u"PNGf", u"JPGf", RT_BITMAP, RT_GROUP_ICON};

// With no module, the ids are the system's error, warning and information icons.
const ResourceIdEntry kBuiltInEntries[] = {
    {"SystemErrorIcon", 32513, 0},
    {"SystemWarningIcon", 32515, 0},
    {"SystemInformationIcon", 32516, 0},
    {nullptr, 0, 0}, // end of table
};

const ResourceDictionary kBuiltInDictionary = {0, nullptr, kBuiltInEntries, nullptr};

HMODULE moduleOf(const ResourceRecord& entry) {
    return reinterpret_cast<HMODULE>(entry.module);
}

LPCWSTR resourceIdOf(const ResourceRecord& entry) {
    return MAKEINTRESOURCEW(entry.id);
}

} // namespace

Ostrel_ResourceNameService::Ostrel_ResourceNameService(const ResourceDictionary& defaultDictionary)
    : ResourceNameService(defaultDictionary), mSupplier(inkrig::NewOSSupplier()) {}

Ostrel_ResourceNameService::~Ostrel_ResourceNameService() = default;

const ResourceDictionary& Ostrel_ResourceNameService::builtInDictionary() {
    return kBuiltInDictionary;
}

bool Ostrel_ResourceNameService::convertText(std::uintptr_t, std::uintptr_t, std::uintptr_t,
                                             QvCore::String&) const {
    return false;
}

// ---- Module resources ----

LPCWSTR Ostrel_ResourceNameService::probeResourceType(const ResourceRecord& entry,
                                                      const LPCWSTR* types, int count) const {
    for (int i = 0; i < count; ++i) {
        if (HRSRC found = FindResourceW(moduleOf(entry), resourceIdOf(entry), types[i])) {
            if (SizeofResource(moduleOf(entry), found) != 0) return types[i];
        } else if (types[i] == RT_GROUP_ICON && LoadIconW(nullptr, resourceIdOf(entry))) {
            return types[i]; // a system icon, which is no resource
        }
    }
    return nullptr;
}

int Ostrel_ResourceNameService::getImageType(const QvCore::String& name) const {
    ResourceRecord entry;
    if (!lookup(name, entry)) return kNoImage;
    const LPCWSTR type = probeResourceType(entry, kResourceTypes, int(std::size(kResourceTypes)));
    if (type == RT_BITMAP || type == RT_GROUP_ICON) return kIconOrBitmap;
    if (type == kResourceTypes[0]) return kPNG;
    if (type == kResourceTypes[1]) return kJPEG;
    return kNoImage;
}

std::unique_ptr<std::uint8_t[]>
Ostrel_ResourceNameService::getResourceData(const QvCore::String& name, unsigned& size) const {
    ResourceRecord entry;
    if (!lookup(name, entry)) return nullptr;
    const LPCWSTR type = probeResourceType(entry, kResourceTypes, int(std::size(kResourceTypes)));
    const HMODULE module = moduleOf(entry);
    const HRSRC found = type ? FindResourceW(module, resourceIdOf(entry), type) : nullptr;
    if (!found) return nullptr; // also a system icon: it has no bytes
    const DWORD count = SizeofResource(module, found);
    if (count == 0) return nullptr;
    auto copy = std::make_unique<std::uint8_t[]>(count); // before loading: nothing to free
    const HGLOBAL loaded = LoadResource(module, found);
    const auto* bytes = static_cast<const std::uint8_t*>(LockResource(loaded));
    if (bytes) std::copy(bytes, bytes + count, copy.get());
    if (loaded) FreeResource(loaded);
    if (!bytes) return nullptr;
    size = count;
    return copy;
}

HICON Ostrel_ResourceNameService::loadIcon(const QvCore::String& name) const {
    ResourceRecord entry;
    if (!lookup(name, entry)) return nullptr;
    return LoadIconW(moduleOf(entry), resourceIdOf(entry));
}

std::unique_ptr<Gdiplus::Bitmap>
Ostrel_ResourceNameService::loadBitmap(const QvCore::String& name) const {
    ResourceRecord entry;
    if (!lookup(name, entry)) return nullptr;
    const LPCWSTR type = probeResourceType(entry, kResourceTypes, int(std::size(kResourceTypes)));
    if (type != RT_BITMAP) return nullptr;
    return std::make_unique<Gdiplus::Bitmap>(moduleOf(entry), resourceIdOf(entry));
}

} // namespace Trelis
