// UIImage.cpp: image states from newImage's arguments, format sniffing, raw data, identity and
// exit cleanup.
#include "graphics/UIImage.h"

#include "graphics/TrelisImageProperties.h"
#include "graphics/UIImageProperties.h"
#include "model/ErrorCodes.h"
#include "model/Factory.h"
#include "model/ResourceNameService.h"
#include "model/RuntimeError.h"
#include "model/SharedComponent.h"
#include "model/TrelisBase.h"
#include "qvcore/ErrorCodes.h"
#include "qvcore/File.h"
#include "qvcore/ScriptObject.h"
#include "qvcore/Variant.h"

#include <cassert>

namespace Trelis {

// ---- Construction ----

namespace {

// One component serves all images. Each finished construct acquires it and each destructor
// releases it, so the two must stay paired.
SharedComponent<UIImageProperties> sImageProperties;

// Kept as 16-bit units because file bytes and script strings are both compared as QvCore::String
// units, one byte to a unit.
constexpr char16_t kPNGSignature[] = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A};
constexpr int kPNGSignatureLength = 8;
constexpr int kJPEGStartLength = 4;

bool isResourceName(const QvCore::String& name) {
    Factory* factory = Factory::getInstance();
    // Without a factory or a name service no string counts as a resource name, and
    // constructImageState goes on to try it as a file path.
    ResourceNameService* service = factory ? factory->getResourceNameService() : nullptr;
    ResourceRecord record;
    return service && service->lookup(name, record);
}

// The first count code units of a file opened as bytes; empty when it does not open.
QvCore::String readFileStart(const QvCore::FileSpec& spec, int count) {
    QvCore::File file(spec);
    QvCore::String text;
    if (file.open("r", "BINARY") != 0) return text;
    // A file shorter than count gives a shorter text, which the signature tests refuse by its
    // length.
    file.read(text, count);
    file.close();
    return text;
}

} // namespace

UIImage::UIImage() : QvCore::LiveObject(kClassname) {
    // With no arguments no state is filled, so the rule that state 0 must be given does not apply
    // here.
    construct(QvCore::Array());
}

UIImage::UIImage(const QvCore::Array& arguments) : QvCore::LiveObject(kClassname) {
    construct(arguments);
}

UIImage::UIImage(const UIImage& other) : QvCore::LiveObject(kClassname) {
    // The copy is rebuilt from arguments, not member by member, so it gets its own file specs and
    // its own place among the listeners.
    construct(argumentsOf(other));
}

UIImage::~UIImage() {
    cleanup();
    // The component is taken off this image before its shared instance is released, so the image
    // does not keep a pointer to an instance that may be gone.
    removeComponent(sImageProperties.get());
    sImageProperties.release();
}

void UIImage::construct(const QvCore::Array& arguments) {
    try {
        // Arguments beyond the number of image states are ignored.
        for (int i = 0; i < arguments.length() && i < kNumberOfImageStates; ++i)
            constructImageState(i, arguments[i]);
    } catch (...) {
        // A throwing constructor runs no destructor: what the states took goes now.
        cleanup();
        throw;
    }
    // Outside the try block and after the states, so an image whose arguments are refused has not
    // acquired the shared component, which its destructor would never release.
    addComponent(sImageProperties.acquire());
    if (TrelisBase* global = TrelisBase::getInstance()) listenTo(*global);
}

void UIImage::constructImageState(int index, const QvCore::Variant& value) {
    ImageState& state = mStates[index];
    if (value.isUndefined()) {
        // Only the first state is required: undefined there is an error, while a later undefined
        // leaves that state empty.
        if (index == 0) throw RuntimeError(QvCore::kErrBadArgument, value);
    } else if (value.isString()) {
        const QvCore::String& text = value.getString();
        // A string is tried as image data, then as a resource name, then as a path. The signature
        // test comes first because it needs neither the name service nor the disk.
        if (testForPNG(text) || testForJPEG(text)) {
            state.source = kImageSourceData;
            state.format = testForPNG(text) ? kImageFormatPNG : kImageFormatJPEG;
            state.data = text;
        } else if (isResourceName(text)) {
            state.source = kImageSourceResource;
            state.format = kImageFormatResource;
            state.name = text;
        } else {
            auto file = std::make_unique<QvCore::FileSpec>(text);
            // Resolved before the test, so isFile looks at the file the path leads to. Only string
            // paths are checked for existence here; file objects go through useFile without it.
            file->resolve();
            if (!file->isFile()) throw RuntimeError(QvCore::kErrFileNotFound);
            // The format stays undefined for files; finalize reads the signature when it is
            // needed.
            state.source = kImageSourceFile;
            state.name = text;
            state.file = std::move(file);
        }
    } else if (value.isFile()) {
        useFile(state, *value.getFileSpec());
    } else if (value.isScriptObject()) {
        // A script File object is a file; any other script object leaves the state empty.
        const QvCore::ScriptObject* object = value.getScriptObject();
        if (const QvCore::FileSpec* spec = object ? object->getFileSpec() : nullptr)
            useFile(state, *spec);
    } else if (QvCore::LiveObject* object = value.getLiveObject()) {
        state.source = kImageSourceHostObject;
        state.format = kImageFormatResource;
        state.hostObject = object;
        // The state owns this reference, and cleanup gives it back.
        object->addRef();
    } else {
        throw RuntimeError(QvCore::kErrBadArgument, value);
    }
}

void UIImage::useFile(ImageState& state, const QvCore::FileSpec& file) {
    state.source = kImageSourceFile;
    // The state gets its own copy of the spec, so it does not depend on the life of the script
    // value it came from.
    state.file = std::make_unique<QvCore::FileSpec>(file);
    state.name = file.getName();
}

// Appends one entry for each state, so positions are kept: an empty state before a filled one
// becomes undefined and the filled one keeps its index. Host objects are not carried over. A file
// goes in without its format, which the new image has to find again in finalize.
QvCore::Array UIImage::argumentsOf(const UIImage& other) {
    QvCore::Array arguments;
    for (const ImageState& state : other.mStates) {
        switch (state.source) {
        case kImageSourceResource: arguments.append(state.name); break;
        case kImageSourceFile: arguments.append(QvCore::Variant(*state.file)); break;
        case kImageSourceData: arguments.append(state.data); break;
        case kImageSourceNone:
        case kImageSourceHostObject: arguments.append(QvCore::Variant()); break;
        }
    }
    return arguments;
}

// ---- States ----

int UIImage::checkedState(int state) {
    // Callers must pass 0 to kNumberOfImageStates - 1. The assert tests this only in builds
    // without NDEBUG.
    assert(state >= 0 && state < kNumberOfImageStates && "image state out of range");
    return state;
}

QvCore::String UIImage::getPathname(int state) const {
    const QvCore::FileSpec* file = at(state).file.get();
    // Empty for states without a file: resources, data, host objects and unused states.
    return file ? file->getResolvedPath() : QvCore::String();
}

QvCore::String UIImage::getImageFormatName(int state) const {
    switch (at(state).format) {
    case kImageFormatUndefined: return "";
    case kImageFormatResource: return "resource";
    case kImageFormatPNG: return "PNG";
    case kImageFormatJPEG: return "JPEG";
    case kImageFormatGIF: return "GIF";
    case kImageFormatPICT: return "PICT";
    case kImageFormatBMP: return "BMP";
    }
    return "";
}

std::vector<unsigned char> UIImage::getRawImageData(int state) const {
    const ImageState& image = at(state);
    QvCore::String units;
    // Both are tested because cleanup drops the file but leaves the source as it was. Resources
    // and host objects match neither branch and give an empty result.
    if (image.source == kImageSourceFile && image.file) {
        QvCore::File file(*image.file);
        // A file that does not open gives no bytes and no error, whereas one that is too large
        // throws.
        if (file.open("rb", "BINARY") != 0) return {};
        const std::int64_t length = file.length();
        // Tested on the 64-bit length, before the cast to int below and before any memory is taken
        // for the data.
        if (length > kMaxImageFileBytes) throw RuntimeError(kErrInvalidImageData);
        if (length > 0) file.read(units, static_cast<int>(length));
        file.close();
    } else if (image.source == kImageSourceData) {
        units = image.data;
    }
    // Sized by what was read and not by the file length, so a short read gives fewer bytes and no
    // padding.
    std::vector<unsigned char> bytes(static_cast<std::size_t>(units.length()));
    // Keeps the low byte of each unit: 0x0089 becomes 0x89, and a unit above 0xFF loses its upper
    // part, so 0x0189 becomes 0x89 too.
    for (int i = 0; i < units.length(); ++i)
        bytes[static_cast<std::size_t>(i)] = static_cast<unsigned char>(units[i]);
    return bytes;
}

// ---- Formats ----

void UIImage::finalize(int state) {
    // Only an undefined format is looked up, so a file is read once and a format already known is
    // kept. A state that is still undefined afterwards, an unused one included, throws.
    if (at(state).format == kImageFormatUndefined) at(state).format = validateImage(state);
    if (at(state).format == kImageFormatUndefined) throw RuntimeError(kErrInvalidImageData);
}

UIImageFormat UIImage::validateImage(int state) {
    const QvCore::FileSpec* file = at(state).file.get();
    if (!file) return kImageFormatUndefined;
    // One read serves both tests: eight units for PNG, of which the JPEG test gets the first four.
    // Other formats are not recognised here, so a GIF file comes back as undefined.
    const QvCore::String start = readFileStart(*file, kPNGSignatureLength);
    if (testForPNG(start)) return kImageFormatPNG;
    if (testForJPEG(start.substr(0, kJPEGStartLength))) return kImageFormatJPEG;
    return kImageFormatUndefined;
}

bool UIImage::testForPNG(const QvCore::String& text) const {
    // The length is checked first, so the loop never indexes past the end of a short text.
    if (text.length() < kPNGSignatureLength) return false;
    for (int i = 0; i < kPNGSignatureLength; ++i)
        if (text[i] != kPNGSignature[i]) return false;
    return true;
}

bool UIImage::testForJPEG(const QvCore::String& text) const {
    // The fourth unit must be an application marker (E0 to EF): FF D8 FF DB is not counted.
    return text.length() >= kJPEGStartLength && text[0] == 0xFF && text[1] == 0xD8 &&
           text[2] == 0xFF && text[3] >= 0xE0 && text[3] <= 0xEF;
}

// ---- Identity ----

void* UIImage::getAs(std::uint32_t id) {
    // toUIImage casts this bare pointer straight back to UIImage, so it must be made from this
    // class's own pointer.
    return id == kInterfaceID ? this : QvCore::LiveObject::getAs(id);
}

const void* UIImage::getAs(std::uint32_t id) const {
    return id == kInterfaceID ? this : QvCore::LiveObject::getAs(id);
}

bool UIImage::operator==(const QvCore::LiveObject& other) const {
    const auto* image = static_cast<const UIImage*>(other.getAs(kInterfaceID));
    if (!QvCore::LiveObject::operator==(other) || !image) return false;
    for (int i = 0; i < kNumberOfImageStates; ++i) {
        const ImageState& mine = mStates[i];
        const ImageState& theirs = image->mStates[i];
        // File specs are compared by address and each state owns its own, so this part matches
        // only when both are null or the two images are one and the same.
        if (mine.source != theirs.source || mine.format != theirs.format ||
            mine.name != theirs.name || mine.file.get() != theirs.file.get())
            return false;
    }
    return true;
}

QvCore::String UIImage::toString() const {
    // Only resource and file states set a name. An image made from data or a host object falls
    // back to the base class's text.
    return mStates[0].name.isEmpty() ? QvCore::LiveObject::toString() : mStates[0].name;
}

// ---- Lifetime ----

void UIImage::cleanup() {
    // May run more than once, from a failed construct, at exit and again in the destructor, so
    // each step has to do nothing the second time.
    for (ImageState& state : mStates) {
        state.file.reset();
        // The pointer is cleared before the release, so the object is released once even if
        // releasing it leads back here.
        if (QvCore::LiveObject* object = std::exchange(state.hostObject, nullptr))
            object->release();
    }
    if (TrelisBase* global = TrelisBase::getInstance()) stopListening(*global);
}

bool UIImage::notify(QvCore::DataMessage& message) {
    // Files and host objects are let go at exit, even if a script still holds the image. The image
    // itself lives on with its names and formats.
    if (message.getID() == TrelisBase::kMsgExit) cleanup();
    QvCore::LiveObject::notify(message);
    // The base class's answer is dropped: the result is false for every message.
    return false;
}

void UIImage::registerTrelisProperties(QvCore::LiveObject& global) {
    addNewComponent<TrelisImageProperties>(global);
}

int UIImage::getInstanceCount() {
    // The count follows the acquire in construct and the release in the destructor, so it covers
    // images whose construction succeeded.
    return sImageProperties.getInstanceCount();
}

UIImage& toUIImage(const QvCore::Variant& value) {
    QvCore::LiveObject* object = value.getLiveObject();
    // The type is checked through the interface id, not by class name. No reference is taken, so
    // the value must keep the image alive while the result is in use.
    auto* image = object ? static_cast<UIImage*>(object->getAs(UIImage::kInterfaceID)) : nullptr;
    if (!image) throw RuntimeError(QvCore::kErrBadGeometry);
    return *image;
}

} // namespace Trelis
