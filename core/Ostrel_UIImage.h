// Ostrel_UIImage.h: the platform's image, which realises every state as a host image when it
// is made.
#pragma once

#include "graphics/UIImage.h"
#include "inkrig/Image.h"
#include "moxcore/utility/UnicodeConversion.h"
#include "qvcore/FourCC.h"

#include <cstdint>
#include <memory>
#include <vector>

class InkrigImageResourceCache;

namespace Gdiplus {
class Bitmap;
}

namespace Trelis {

// Counted by the script runtime like every image. It owns its image cache and, per state, the
// encoded bytes and the GDI+ bitmap it made the host image from (freed by cleanup, also on the
// exit broadcast) and one reference to the host image (released with the image). Image bytes
// are outside input: bytes the host cannot size leave the state without a host image.
class Ostrel_UIImage : public UIImage {
public:
    static constexpr std::uint32_t kPlatformInterfaceID = QvCore::fourCC("OUim");

    // newImage's arguments. Bad ones throw RuntimeError (19, 48); a state whose format cannot
    // be told throws 509.
    explicit Ostrel_UIImage(const QvCore::Array& arguments);
    ~Ostrel_UIImage() override;

    void* getAs(std::uint32_t id) override;
    const void* getAs(std::uint32_t id) const override;

    // The state's host image, else the normal state's, else null; a state outside 0 to 3 is
    // the normal state.
    inkrig::ImageP imageForState(int state) const;
    // The pixel size of the state's own host image; 0 x 0 without one or outside 0 to 3.
    void getSize(int& width, int& height, int state) const override;
    // A resource state's format comes from its resource type.
    UIImageFormat validateImage(int state) override;
    // Frees the bytes and bitmaps; the host images stay until the image goes.
    void cleanup() override;

private:
    struct PlatformState {
        std::vector<std::uint8_t> bytes; // handed to the cache
        inkrig::ImageP hostImage;
        moxcore::utility::ByteString cacheKey; // empty for image data: not cached
        std::unique_ptr<Gdiplus::Bitmap> bitmap;
    };

    void realizeState(int state);
    void realizeEncoded(PlatformState& record, UIImageFormat format);
    void realizeBitmap(PlatformState& record, const QvCore::String& name);

    std::unique_ptr<InkrigImageResourceCache> mCache;
    PlatformState mPlatformStates[kNumberOfImageStates];
};

} // namespace Trelis
