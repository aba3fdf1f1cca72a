// UIImage.h: the script image value, its four states and where each comes from, and the global
// member `newImage`.
#pragma once

#include "qvcore/Array.h"
#include "qvcore/FileSpec.h"
#include "qvcore/FourCC.h"
#include "qvcore/LiveObject.h"
#include "qvcore/String.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Trelis {

enum UIImageSource : std::int32_t {
    kImageSourceNone = 0,
    kImageSourceResource = 1,
    kImageSourceFile = 2,
    kImageSourceData = 3,
    kImageSourceHostObject = 4,
};

enum UIImageFormat : std::int32_t {
    kImageFormatUndefined = 0,
    kImageFormatResource = 1,
    kImageFormatPNG = 2,
    kImageFormatJPEG = 3,
    kImageFormatGIF = 4,
    kImageFormatPICT = 5,
    kImageFormatBMP = 6,
};

// Counted by the script runtime; the platform derives the realised image from it and decodes
// the states. It owns its states' file specifications and holds one reference to each host
// object until cleanup, which also runs on the exit broadcast.
class UIImage : public QvCore::LiveObject {
public:
    static constexpr const char* kClassname = "TrelisImage";
    static constexpr std::uint32_t kInterfaceID = QvCore::fourCC("Uimg");
    static constexpr int kNumberOfImageStates = 4;
    // Image files larger than this are refused as invalid data.
    static constexpr std::int64_t kMaxImageFileBytes = std::int64_t(256) << 20;
    static std::uint32_t getInterfaceID() { return kInterfaceID; }

    // Four empty states.
    UIImage();
    // newImage's arguments, one per state (further ones ignored): image data, a resource name,
    // a path or a file, or a host object. Bad arguments throw RuntimeError.
    explicit UIImage(const QvCore::Array& arguments);
    // Built again from the other's resource names, files and data; host objects are not copied.
    UIImage(const UIImage& other);
    UIImage& operator=(const UIImage&) = delete; // a counted object is not assigned over
    ~UIImage() override;

    void* getAs(std::uint32_t id) override;
    const void* getAs(std::uint32_t id) const override;
    bool operator==(const QvCore::LiveObject& other) const override;
    QvCore::String toString() const override;

    virtual void getSize(int& width, int& height, int state) const = 0;
    virtual UIImageSource getImageSource(int state) const { return at(state).source; }
    virtual UIImageFormat getImageFormat(int state) const { return at(state).format; }
    virtual void setImageFormat(int state, UIImageFormat format) { at(state).format = format; }
    virtual bool isDefined(int state) const { return at(state).format != kImageFormatUndefined; }
    virtual const QvCore::FileSpec* getImageFileSpec(int state) const {
        return at(state).file.get();
    }
    virtual QvCore::String getName(int state) const { return at(state).name; }
    // The resolved path of the state's file, empty without one.
    virtual QvCore::String getPathname(int state) const;
    virtual QvCore::LiveObject* getHostObject(int state) const { return at(state).hostObject; }
    virtual QvCore::String getImageFormatName(int state) const;
    // The bytes of a file or data state; empty for other states, a file that does not open or
    // is empty. A file above kMaxImageFileBytes throws 509.
    virtual std::vector<unsigned char> getRawImageData(int state) const;
    virtual void* getFrameworkImage(int /*state*/) const { return nullptr; }
    // Decides a state's format when still undefined; an undecidable one throws 509.
    virtual void finalize(int state);
    // Releases files and host objects and stops listening to the global object.
    virtual void cleanup();
    // The format of a file state read from its first bytes, else undefined.
    virtual UIImageFormat validateImage(int state);
    virtual bool testForPNG(const QvCore::String& text) const;
    virtual bool testForJPEG(const QvCore::String& text) const;

    bool notify(QvCore::DataMessage& message) override;

    // Gives the global object `newImage`.
    static void registerTrelisProperties(QvCore::LiveObject& global);
    static int getInstanceCount();

private:
    struct ImageState {
        UIImageSource source = kImageSourceNone;
        UIImageFormat format = kImageFormatUndefined;
        QvCore::String name;
        std::unique_ptr<QvCore::FileSpec> file;
        QvCore::String data; // one code unit per byte
        QvCore::LiveObject* hostObject = nullptr;
    };

    ImageState& at(int state) { return mStates[checkedState(state)]; }
    const ImageState& at(int state) const { return mStates[checkedState(state)]; }
    static int checkedState(int state);

    void construct(const QvCore::Array& arguments);
    void constructImageState(int index, const QvCore::Variant& value);
    void useFile(ImageState& state, const QvCore::FileSpec& file);
    static QvCore::Array argumentsOf(const UIImage& other);

    ImageState mStates[kNumberOfImageStates];
};

// The image a script value holds; anything else throws 47.
UIImage& toUIImage(const QvCore::Variant& value);

} // namespace Trelis
