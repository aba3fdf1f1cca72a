// Variant.h: the runtime's script value (undefined, null, boolean, number, string, script object,
// live object, point, rectangle, array, file).
#pragma once

#include "qvcore/Forward.h"
#include "qvcore/Point.h"
#include "qvcore/Rect.h"
#include "qvcore/String.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>

namespace QvCore {

// A value owns what it holds: a live object or script object through one counted reference, an
// array through a shared reference (copies of the value share the array, as script arrays are
// shared), a file through a shared copy of its FileSpec. A getter of another kind answers a
// neutral value (false, 0, the empty string, null pointers). Numbers, booleans, points and
// rectangles are stored inline, so copying them allocates nothing.
class Variant {
    // Pointers a Variant takes: text, and (non-const) live and script objects.
    template <class T> static constexpr bool isValuePointer() {
        using Bare = std::remove_cv_t<T>;
        if constexpr (std::is_same_v<Bare, char> || std::is_same_v<Bare, char16_t>)
            return true;
        else if constexpr (std::is_const_v<T> || !std::is_class_v<T>)
            return false;
        else
            return std::is_base_of_v<LiveObject, T> || std::is_base_of_v<ScriptObject, T>;
    }

public:
    // Kind numbers as the toolkit tests them.
    enum Type : int {
        kUndefined = 0,
        kNull = 1,
        kBoolean = 2,
        kNumber = 3,
        kString = 4,
        kScriptObject = 5, // a value owned by a script engine: plain object, function, ...
        kLiveObject = 6,
        kPoint = 7,
        kRect = 8,
        kArray = 9,
        kFile = 10,
    };

    // ---- Construction ----
    Variant() = default;
    Variant(bool value) : mType(kBoolean) { mData.boolean = value; }
    Variant(double value) : mType(kNumber) { mData.number = value; }
    Variant(int value) : Variant(static_cast<double>(value)) {}      // signed assignment
    Variant(unsigned value) : Variant(static_cast<double>(value)) {} // unsigned assignment
    Variant(std::int64_t value) : Variant(static_cast<double>(value)) {}
    Variant(std::uint64_t value) : Variant(static_cast<double>(value)) {} // sizes and counts
    Variant(const String& value);
    Variant(String&& value);
    Variant(const char* utf8); // text, not a boolean
    Variant(const char16_t* value);
    Variant(LiveObject* object);   // adds a reference; a null pointer gives null
    Variant(ScriptObject* object); // adds a reference; a null pointer gives null
    // Any other pointer would silently become a boolean: refused at compile time.
    template <class T, std::enable_if_t<!isValuePointer<T>(), int> = 0> Variant(T*) = delete;
    Variant(const Point& value) : mType(kPoint) { mData.point = value; }
    Variant(const Rect& value) : mType(kRect) { mData.rect = value; }
    Variant(const Array& value); // copies the items into a new shared array
    Variant(Array&& value);
    Variant(const FileSpec& file); // a file value carrying a copy of the file spec
    static Variant null() {
        Variant value;
        value.mType = kNull;
        return value;
    }
    // A file value without a file specification (the toolkit treats such values as invalid).
    static Variant emptyFile();

    Variant(const Variant& other) : mType(other.mType) {
        if (isInline(mType))
            mData = other.mData;
        else
            copyFrom(other);
    }
    Variant(Variant&& other) noexcept : mType(other.mType) { takeFrom(other); }
    Variant& operator=(const Variant& other) {
        if (this == &other) return *this;
        if (isInline(mType) && isInline(other.mType)) {
            mType = other.mType;
            mData = other.mData;
            return *this;
        }
        Variant copy(other);
        swap(copy);
        return *this;
    }
    Variant& operator=(Variant&& other) noexcept {
        if (this != &other) {
            clear();
            mType = other.mType;
            takeFrom(other);
        }
        return *this;
    }
    ~Variant() {
        if (!isInline(mType)) destroy();
    }
    void swap(Variant& other) noexcept;

    // ---- Setters ----
    void clear() { // to undefined
        if (!isInline(mType)) destroy();
        mType = kUndefined;
    }
    void setUndefined() { clear(); }
    void setNull() {
        clear();
        mType = kNull;
    }
    void setInteger(int value) { *this = Variant(value); }
    void setUInteger(std::uint32_t value) { *this = Variant(static_cast<double>(value)); }
    // Takes over the caller's reference instead of adding one (null gives null).
    void adoptLiveObject(LiveObject* object);

    // ---- Kind ----
    int getType() const { return mType; }
    bool isUndefined() const { return mType == kUndefined; }
    bool isNull() const { return mType == kNull; }
    bool isDefined() const { return mType != kUndefined; }
    bool isBoolean() const { return mType == kBoolean; }
    bool isNumber() const { return mType == kNumber; }
    bool isString() const { return mType == kString; }
    bool isScriptObject() const { return mType == kScriptObject; }
    bool isLiveObject() const { return mType == kLiveObject; }
    bool isPoint() const { return mType == kPoint; }
    bool isRect() const { return mType == kRect; }
    bool isArray() const { return mType == kArray; }
    bool isFile() const { return mType == kFile; }
    bool isNaN() const { return mType == kNumber && mData.number != mData.number; }
    // A number with an integral value in the int (or uint32) range.
    bool isInteger() const;
    bool isUInteger() const;

    // ---- Getters (a value of another kind gives the neutral value) ----
    bool getBoolean() const { return mType == kBoolean && mData.boolean; }
    double getDouble() const { return mType == kNumber ? mData.number : 0.0; }
    // The number as a 32-bit integer the way script engines convert (truncated, modulo 2^32);
    // NaN, infinities and non-numbers give 0.
    int getInteger() const;
    std::uint32_t getUInteger() const;
    const String& getString() const;
    LiveObject* getLiveObject() const { return mType == kLiveObject ? mData.live : nullptr; }
    ScriptObject* getScriptObject() const {
        return mType == kScriptObject ? mData.script : nullptr;
    }
    const Point& getPoint() const;
    const Rect& getRect() const;
    // The shared array (changes show in every copy of this value), or null.
    Array* getArray() const;
    // The file specification of a file value, or null (also for a file value without one).
    const FileSpec* getFileSpec() const;
    // The engine that owns a script object value, or null.
    QvScript::Engine* getVarnexEngine() const;
    // The class text: a live object's or script object's class name, else empty.
    String getClassName() const;

    // ---- Checks and conversions ----
    // 0 when the value is of the given kind, else kErrWrongType (21).
    int validate(int type) const;
    // 0 when the value is a number from min to max inclusive; 21 for a non-number, 41 outside.
    int validateRange(double min, double max) const;
    // Converts in place to kNumber, kBoolean or kString the way scripts convert. To number fails
    // with 21 (the value stays) when the value is neither a number nor a text that reads as one
    // (booleans and null convert; undefined and objects do not). Other kinds: 21 unless the value
    // already has that kind.
    int convert(int type);
    // Script conversions that never fail: NaN for what does not read as a number.
    double toNumber() const;
    bool toBoolean() const;
    // The text form: "undefined", "null", "true", numbers as scripts print them, strings as they
    // are, objects through their own toString, arrays as their items joined by ",".
    String toString() const;

    // ---- Comparison ----
    // Same kind and same value: numbers by value (NaN equals NaN, so a stored NaN counts as
    // unchanged), strings by code units, live objects through the object's own operator==,
    // script objects by identity, arrays by identity, points and rectangles by fields, files by
    // their specification's path.
    bool operator==(const Variant& other) const;
    bool operator!=(const Variant& other) const { return !(*this == other); }

private:
    struct SharedArray;
    struct FileBox;
    union Data {
        Data() : number(0) {}
        bool boolean;
        double number;
        Point point;
        Rect rect;
        LiveObject* live;
        ScriptObject* script;
        SharedArray* array;
        FileBox* file;
        alignas(String) unsigned char text[sizeof(String)];
    };

    static bool isInline(int type) { return type <= kNumber || type == kPoint || type == kRect; }
    String& text() { return *std::launder(reinterpret_cast<String*>(mData.text)); }
    const String& text() const {
        return *std::launder(reinterpret_cast<const String*>(mData.text));
    }
    void copyFrom(const Variant& other); // mType is set, mData is raw
    // Moves other's payload into the raw mData (mType already set) and leaves other undefined.
    // Everything but a string relocates bytewise; a string's small buffer points into itself.
    void takeFrom(Variant& other) noexcept {
        if (mType == kString)
            new (mData.text) String(std::move(other.text()));
        else
            std::memcpy(static_cast<void*>(&mData), &other.mData, sizeof mData);
        if (other.mType == kString) other.text().~String();
        other.mType = kUndefined;
    }
    void destroy(); // releases what a non-inline kind holds

    int mType = kUndefined;
    Data mData;
};

} // namespace QvCore
