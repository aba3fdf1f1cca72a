// Ostrel_ResourceNameService.h: the platform's resource-name service: module resources by name,
// the drawing supplier and the theme colour registry.
#pragma once

#include "core/ThemeColorRegistry.h"
#include "model/ResourceNameService.h"
#include "win32/WinTypes.h"

#include <cstdint>
#include <memory>

namespace Gdiplus {
class Bitmap;
}

namespace inkrig {
class SupplierInterface;
}

namespace Trelis {

// Created by the entry object's start over the global object's default dictionary, registered
// with the global object and deleted by exit. It owns the drawing supplier and the theme colour
// registry, which therefore live exactly while the toolkit is started; the dictionaries in its
// list are not owned.
class Ostrel_ResourceNameService : public ResourceNameService {
public:
    // Image kinds of getImageType.
    enum ImageType { kNoImage = 0, kIconOrBitmap = 1, kPNG = 2, kJPEG = 3 };

    explicit Ostrel_ResourceNameService(const ResourceDictionary& defaultDictionary);
    ~Ostrel_ResourceNameService() override;

    // Text entries have no text on this platform: always false.
    bool convertText(std::uintptr_t module, std::uintptr_t first, std::uintptr_t second,
                     QvCore::String& text) const override;

    // ---- Module resources ----
    virtual int getImageType(const QvCore::String& name) const;
    // A copy of the resource's bytes and their count, or null (a system icon has no bytes).
    virtual std::unique_ptr<std::uint8_t[]> getResourceData(const QvCore::String& name,
                                                            unsigned& size) const;
    virtual HICON loadIcon(const QvCore::String& name) const;
    // The bitmap resource of the name as a GDI+ bitmap; null when the name's first image
    // resource is no bitmap. A bitmap that could not be read has a failed last status.
    virtual std::unique_ptr<Gdiplus::Bitmap> loadBitmap(const QvCore::String& name) const;
    // The first type of the list that holds the entry's resource, or null.
    LPCWSTR probeResourceType(const ResourceRecord& entry, const LPCWSTR* types, int count) const;

    // ---- Platform-wide objects ----
    inkrig::SupplierInterface* osSupplier() const { return mSupplier.get(); }
    unsigned themeColorId(float red, float green, float blue, float alpha) {
        return mThemeColors.themeColorId(red, green, blue, alpha);
    }

    // The built-in system icons, appended by the entry object after the default dictionary.
    static const ResourceDictionary& builtInDictionary();

private:
    ThemeColorRegistry mThemeColors;
    std::unique_ptr<inkrig::SupplierInterface> mSupplier;
};

} // namespace Trelis
