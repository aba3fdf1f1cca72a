// Ostrel_UIImage.cpp: realising image states as host images (encoded bytes through the image
// cache, bitmap and icon resources through GDI+ pixels) and answering them by picture state.
#include "core/Ostrel_UIImage.h"

#include "core/Ostrel_ResourceNameService.h"
#include "core/Ostrel_TrelisFactory.h"
#include "inkrig/ImageResourceCache.h"
#include "inkrig/Supplier.h"
#include "moxcore/utility/ImmutableString.h"
#include "win32/Gdiplus.h"

#include <climits>

namespace Trelis {

namespace {

// Builds the host images up front: the constructor sends each state through realizeState, which
// picks a route by image source. Encoded PNG or JPEG bytes go through mCache, while bitmap and
// icon resources are locked as GDI+ pixels and handed to the supplier. Both routes need the
// platform service's supplier and store their result in the state's PlatformState record, which
// imageForState and getSize read later. cleanup drops the source data but leaves those results in
// place.
constexpr int kNormalState = 0;
constexpr int kCacheOptions = 1; // the host's plain decode

bool isState(int state) {
    return state >= 0 && state < UIImage::kNumberOfImageStates;
}

// The host drawing library's code for a GDI+ pixel format; -1 for any other.
int hostPixelFormat(Gdiplus::PixelFormat format) {
    switch (format) {
    case Gdiplus::PixelFormat24bppRGB: return 1;
    case Gdiplus::PixelFormat32bppRGB: return 3;
    case Gdiplus::PixelFormat32bppARGB: return 6;
    case Gdiplus::PixelFormat32bppPARGB: return 7;
    default: return -1;
    }
}

// Bits 8 to 15 of a GDI+ pixel format hold its bits per pixel.
int bytesPerPixel(Gdiplus::PixelFormat format) {
    // The mask keeps whole bytes only. PixelFormat24bppRGB is 0x21808: shifted it is 0x218, masked
    // 0x18, so 24 bits or 3 bytes. Formats of 1 or 4 bits per pixel give 0.
    return ((format >> 8) & 0xF8) / 8;
}

inkrig::SupplierInterface* platformSupplier() {
    Ostrel_ResourceNameService* service = Ostrel_TrelisFactory::getPlatformService();
    return service ? service->osSupplier() : nullptr;
}

} // namespace

// ---- Construction ----

Ostrel_UIImage::Ostrel_UIImage(const QvCore::Array& arguments)
    : UIImage(arguments), mCache(std::make_unique<InkrigImageResourceCache>()) {
    // The loop has to run in this constructor: during the base constructor a virtual call to
    // validateImage would not reach the override below, and mCache would not exist yet.
    for (int state = 0; state < kNumberOfImageStates; ++state)
        realizeState(state);
}

// Defined here because the header only declares the cache and Gdiplus::Bitmap; their unique_ptr
// members need the complete types to delete them.
Ostrel_UIImage::~Ostrel_UIImage() = default;

void Ostrel_UIImage::realizeState(int state) {
    PlatformState& record = mPlatformStates[state];
    const UIImageSource source = getImageSource(state);
    switch (source) {
    case kImageSourceResource:
        // The type lookup comes first because the branch below depends on its format:
        // kImageFormatResource goes the pixel way, anything else is fetched as encoded bytes.
        setImageFormat(state, validateImage(state));
        finalize(state);
        if (getImageFormat(state) == kImageFormatResource) {
            realizeBitmap(record, getName(state));
        } else if (Ostrel_ResourceNameService* service =
                       Ostrel_TrelisFactory::getPlatformService()) {
            unsigned count = 0;
            if (const auto bytes = service->getResourceData(getName(state), count))
                record.bytes.assign(bytes.get(), bytes.get() + count);
            record.cacheKey = moxcore::utility::UTF16to8(getName(state).u16());
            realizeEncoded(record, getImageFormat(state));
        }
        break;
    case kImageSourceFile:
    case kImageSourceData:
        finalize(state);
        record.bytes = getRawImageData(state);
        // A file is keyed by its whole path: two files of one name are two images.
        record.cacheKey = moxcore::utility::UTF16to8(
            (source == kImageSourceFile ? getPathname(state) : getName(state)).u16());
        realizeEncoded(record, getImageFormat(state));
        break;
    // Neither source is realised here, so hostImage stays null and imageForState answers with the
    // normal state's image.
    case kImageSourceNone:
    case kImageSourceHostObject: break;
    }
}

void Ostrel_UIImage::realizeEncoded(PlatformState& record, UIImageFormat format) {
    inkrig::SupplierInterface* supplier = platformSupplier();
    // Formats other than PNG and JPEG stop here, before the cache is asked, and leave the state
    // without a host image.
    if (!supplier || (format != kImageFormatPNG && format != kImageFormatJPEG)) return;
    const int fileType = format == kImageFormatPNG ? InkrigImageResourceCache::kPNG
                                                   : InkrigImageResourceCache::kJPEG;
    record.hostImage =
        mCache->GetImage(record.bytes.data(), record.bytes.size(), *supplier, record.cacheKey,
                         fileType, kCacheOptions, moxcore::utility::ImmutableString(), nullptr);
}

// The supplier copies the locked pixels, so they are unlocked right after.
void Ostrel_UIImage::realizeBitmap(PlatformState& record, const QvCore::String& name) {
    Ostrel_ResourceNameService* service = Ostrel_TrelisFactory::getPlatformService();
    inkrig::SupplierInterface* supplier = service ? service->osSupplier() : nullptr;
    if (!supplier) return;
    std::unique_ptr<Gdiplus::Bitmap> bitmap = service->loadBitmap(name);
    if (!bitmap) {
        // The icon lookup is only a fallback: when a bitmap loads under the name, an icon of the
        // same name is not looked at.
        const HICON icon = service->loadIcon(name);
        if (!icon) return;
        bitmap = std::make_unique<Gdiplus::Bitmap>(icon);
    }
    // A bitmap that failed has no pixels to lock: the state stays without an image.
    if (bitmap->GetLastStatus() != Gdiplus::Ok) return;
    const Gdiplus::PixelFormat format = bitmap->GetPixelFormat();
    // Multiplied in 64 bits so that the check below sees the true product: 600,000,000 pixels of 4
    // bytes make 2,400,000,000, which is more than an int holds.
    const long long bytesPerRow =
        static_cast<long long>(bytesPerPixel(format)) * bitmap->GetWidth();
    // GDI+ reports sizes as unsigned while the rectangle and the supplier take int; larger values
    // are turned away before the casts.
    if (bitmap->GetWidth() > INT_MAX || bitmap->GetHeight() > INT_MAX || bytesPerRow > INT_MAX)
        return;
    const Gdiplus::Rect all{0, 0, static_cast<INT>(bitmap->GetWidth()),
                            static_cast<INT>(bitmap->GetHeight())};
    Gdiplus::BitmapData pixels;
    // Locking in the bitmap's own format asks GDI+ for no conversion. A failed lock returns before
    // the record is touched.
    if (bitmap->LockBits(&all, Gdiplus::ImageLockModeRead, format, &pixels) != Gdiplus::Ok) return;
    record.hostImage =
        supplier->NewImageFromPixels(all.Width, all.Height, static_cast<int>(bytesPerRow),
                                     hostPixelFormat(format), pixels.Scan0, nullptr);
    bitmap->UnlockBits(&pixels);
    record.bitmap = std::move(bitmap);
}

// ---- States ----

void* Ostrel_UIImage::getAs(std::uint32_t id) {
    // The result is a void pointer to Ostrel_UIImage, so a caller must cast it back to exactly
    // that type.
    return id == kPlatformInterfaceID ? this : UIImage::getAs(id);
}

const void* Ostrel_UIImage::getAs(std::uint32_t id) const {
    return id == kPlatformInterfaceID ? this : UIImage::getAs(id);
}

inkrig::ImageP Ostrel_UIImage::imageForState(int state) const {
    // The fallback has two steps: state 7 is out of range and reads state 0 at once, while state 2
    // is tried first and gives way to state 0 only if its own image is null.
    const inkrig::ImageP& own = mPlatformStates[isState(state) ? state : kNormalState].hostImage;
    return own ? own : mPlatformStates[kNormalState].hostImage;
}

void Ostrel_UIImage::getSize(int& width, int& height, int state) const {
    // Unlike imageForState there is no fallback: a state that borrows the normal state's image
    // still measures 0 x 0.
    const inkrig::ImageInterface* image =
        isState(state) ? mPlatformStates[state].hostImage.get() : nullptr;
    width = image ? image->GetWidth() : 0;
    height = image ? image->GetHeight() : 0;
}

UIImageFormat Ostrel_UIImage::validateImage(int state) {
    if (getImageSource(state) != kImageSourceResource) return UIImage::validateImage(state);
    Ostrel_ResourceNameService* service = Ostrel_TrelisFactory::getPlatformService();
    // Without a platform service the type counts as kNoImage, so the format comes out undefined.
    switch (service ? service->getImageType(getName(state))
                    : Ostrel_ResourceNameService::kNoImage) {
    case Ostrel_ResourceNameService::kIconOrBitmap: return kImageFormatResource;
    case Ostrel_ResourceNameService::kPNG: return kImageFormatPNG;
    case Ostrel_ResourceNameService::kJPEG: return kImageFormatJPEG;
    default: return kImageFormatUndefined;
    }
}

// ---- Lifetime ----

void Ostrel_UIImage::cleanup() {
    // hostImage is left alone, so imageForState and getSize give the same answers after cleanup as
    // before.
    for (PlatformState& record : mPlatformStates) {
        record.bytes = {};
        record.bitmap.reset();
    }
    UIImage::cleanup();
}

} // namespace Trelis
