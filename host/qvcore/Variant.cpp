// Variant.cpp: the runtime's script value: copies, conversions, text form and comparison.
#include "qvcore/Variant.h"

#include "qvcore/Array.h"
#include "qvcore/ErrorCodes.h"
#include "qvcore/FileSpec.h"
#include "qvcore/LiveObject.h"
#include "qvcore/ScriptObject.h"

#include <atomic>
#include <charconv>
#include <cmath>
#include <optional>

namespace QvCore {

// ---- Shared parts ----

struct Variant::SharedArray {
    explicit SharedArray(Array items) : array(std::move(items)) {}
    std::atomic<int> refs{1};
    Array array;
};

struct Variant::FileBox {
    explicit FileBox(std::optional<FileSpec> file) : spec(std::move(file)) {}
    std::atomic<int> refs{1};
    std::optional<FileSpec> spec;
};

namespace {
template <class Box> void releaseBox(Box* box) {
    if (box->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) delete box;
}
} // namespace

// ---- Construction ----

Variant::Variant(const String& value) : mType(kString) {
    new (mData.text) String(value);
}
Variant::Variant(String&& value) : mType(kString) {
    new (mData.text) String(std::move(value));
}
Variant::Variant(const char* utf8) : Variant(String(utf8 ? utf8 : "")) {}
Variant::Variant(const char16_t* value) : Variant(String(value ? value : u"")) {}

Variant::Variant(LiveObject* object) : mType(object ? kLiveObject : kNull) {
    mData.live = object;
    if (object) object->addRef();
}

Variant::Variant(ScriptObject* object) : mType(object ? kScriptObject : kNull) {
    mData.script = object;
    if (object) object->addRef();
}

Variant::Variant(const Array& value) : mType(kArray) {
    mData.array = new SharedArray(value);
}
Variant::Variant(Array&& value) : mType(kArray) {
    mData.array = new SharedArray(std::move(value));
}

Variant::Variant(const FileSpec& file) : mType(kFile) {
    mData.file = new FileBox(file);
}

Variant Variant::emptyFile() {
    Variant value;
    value.mType = kFile;
    value.mData.file = new FileBox(std::nullopt);
    return value;
}

void Variant::copyFrom(const Variant& other) {
    switch (mType) {
    case kString: new (mData.text) String(other.text()); break;
    case kLiveObject:
        mData.live = other.mData.live;
        mData.live->addRef();
        break;
    case kScriptObject:
        mData.script = other.mData.script;
        mData.script->addRef();
        break;
    case kArray:
        mData.array = other.mData.array;
        mData.array->refs.fetch_add(1, std::memory_order_relaxed);
        break;
    case kFile:
        mData.file = other.mData.file;
        mData.file->refs.fetch_add(1, std::memory_order_relaxed);
        break;
    default: mData = other.mData; break;
    }
}

void Variant::destroy() {
    switch (mType) {
    case kString: text().~String(); break;
    case kLiveObject: mData.live->release(); break;
    case kScriptObject: mData.script->release(); break;
    case kArray: releaseBox(mData.array); break;
    case kFile: releaseBox(mData.file); break;
    default: break;
    }
}

void Variant::swap(Variant& other) noexcept {
    Variant held(std::move(*this));
    *this = std::move(other);
    other = std::move(held);
}

void Variant::adoptLiveObject(LiveObject* object) {
    clear();
    if (!object) {
        mType = kNull;
        return;
    }
    mType = kLiveObject;
    mData.live = object;
}

// ---- Getters ----

namespace {
constexpr double kTwo32 = 4294967296.0;
constexpr double kTwo63 = 9223372036854775808.0;
constexpr int kMaxTextDepth = 32;

// Truncation modulo 2^32, as script engines convert numbers to 32-bit integers. Numbers within
// 64-bit range (all the usual ones) wrap exactly by the integer conversion, without fmod.
std::uint32_t toUint32(double value) {
    if (value > -kTwo63 && value < kTwo63)
        return static_cast<std::uint32_t>(static_cast<std::int64_t>(value));
    if (!std::isfinite(value)) return 0;
    double wrapped = std::fmod(std::trunc(value), kTwo32);
    if (wrapped < 0) wrapped += kTwo32;
    return static_cast<std::uint32_t>(wrapped);
}
} // namespace

bool Variant::isInteger() const {
    if (mType != kNumber) return false;
    double value = mData.number;
    return std::trunc(value) == value && value >= -2147483648.0 && value <= 2147483647.0;
}

bool Variant::isUInteger() const {
    if (mType != kNumber) return false;
    double value = mData.number;
    return std::trunc(value) == value && value >= 0 && value < kTwo32;
}

int Variant::getInteger() const {
    return mType == kNumber ? static_cast<int>(toUint32(mData.number)) : 0;
}

std::uint32_t Variant::getUInteger() const {
    return mType == kNumber ? toUint32(mData.number) : 0;
}

const String& Variant::getString() const {
    static const String kEmpty;
    return mType == kString ? text() : kEmpty;
}

const Point& Variant::getPoint() const {
    static const Point kOrigin;
    return mType == kPoint ? mData.point : kOrigin;
}

const Rect& Variant::getRect() const {
    static const Rect kEmptyRect;
    return mType == kRect ? mData.rect : kEmptyRect;
}

Array* Variant::getArray() const {
    return mType == kArray ? &mData.array->array : nullptr;
}

const FileSpec* Variant::getFileSpec() const {
    if (mType == kFile) return mData.file->spec ? &*mData.file->spec : nullptr;
    if (mType == kScriptObject) return mData.script->getFileSpec();
    return nullptr;
}

QvScript::Engine* Variant::getVarnexEngine() const {
    return mType == kScriptObject ? mData.script->getVarnexEngine() : nullptr;
}

String Variant::getClassName() const {
    if (mType == kLiveObject) return mData.live->getClassName();
    if (mType == kScriptObject) return mData.script->getClassName();
    return String();
}

// ---- Checks and conversions ----

int Variant::validate(int type) const {
    return mType == type ? 0 : kErrWrongType;
}

int Variant::validateRange(double min, double max) const {
    if (mType != kNumber) return kErrWrongType;
    return mData.number >= min && mData.number <= max ? 0 : kErrOutOfRange;
}

namespace {
bool isBlank(char16_t unit) {
    return unit == ' ' || (unit >= 9 && unit <= 13) || unit == 0xA0 || unit == 0xFEFF ||
           unit == 0x2028 || unit == 0x2029;
}

// Reads a whole text as a script number; nullopt when it is not one. Blank text reads as 0.
std::optional<double> readNumber(const String& text) {
    const std::u16string& units = text.u16();
    std::size_t begin = 0, end = units.size();
    while (begin < end && isBlank(units[begin]))
        ++begin;
    while (end > begin && isBlank(units[end - 1]))
        --end;
    if (begin == end) return 0.0;
    std::string ascii;
    for (std::size_t i = begin; i < end; ++i) {
        if (units[i] > 0x7F) return std::nullopt;
        ascii += static_cast<char>(units[i]);
    }
    if (ascii.size() > 2 && ascii[0] == '0' && (ascii[1] == 'x' || ascii[1] == 'X')) {
        double value = 0;
        for (std::size_t i = 2; i < ascii.size(); ++i) {
            char c = ascii[i];
            int digit = c >= '0' && c <= '9'   ? c - '0'
                        : c >= 'a' && c <= 'f' ? c - 'a' + 10
                        : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                               : -1;
            if (digit < 0) return std::nullopt;
            value = value * 16 + digit;
        }
        return value;
    }
    bool negative = ascii[0] == '-';
    std::string_view body(ascii);
    if (ascii[0] == '+' || negative) body.remove_prefix(1);
    if (body == "Infinity") return negative ? -INFINITY : INFINITY;
    if (body.empty() || body[0] == '-' || body[0] == '+') return std::nullopt;
    double value = 0;
    auto [last, failure] = std::from_chars(body.data(), body.data() + body.size(), value);
    if (failure != std::errc() || last != body.data() + body.size()) {
        // from_chars refuses "5." and ".5"-less forms scripts accept, such as "5."
        if (body.back() != '.') return std::nullopt;
        auto [last2, failure2] = std::from_chars(body.data(), body.data() + body.size() - 1, value);
        if (failure2 != std::errc() || last2 != body.data() + body.size() - 1) return std::nullopt;
    }
    return negative ? -value : value;
}

String numberToString(double value) {
    if (value != value) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) return "0";
    char buffer[64];
    std::to_chars_result done;
    if (std::trunc(value) == value && std::fabs(value) < 1e21)
        done = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    else
        done = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general);
    std::string out(buffer, done.ptr);
    // Exponents read as scripts print them: "1e-7", "1e+21".
    std::size_t e = out.find('e');
    if (e != std::string::npos) {
        std::size_t digits = e + 2;
        while (digits + 1 < out.size() && out[digits] == '0')
            out.erase(digits, 1);
    }
    return String(out.c_str());
}
} // namespace

double Variant::toNumber() const {
    switch (mType) {
    case kNull: return 0;
    case kBoolean: return mData.boolean ? 1 : 0;
    case kNumber: return mData.number;
    case kString: return readNumber(text()).value_or(NAN);
    default: return NAN;
    }
}

bool Variant::toBoolean() const {
    switch (mType) {
    case kUndefined:
    case kNull: return false;
    case kBoolean: return mData.boolean;
    case kNumber: return mData.number != 0 && mData.number == mData.number;
    case kString: return !text().isEmpty();
    default: return true;
    }
}

int Variant::convert(int type) {
    if (mType == type) return 0;
    switch (type) {
    case kNumber: {
        if (mType != kNull && mType != kBoolean && mType != kString) return kErrWrongType;
        double number = toNumber();
        if (mType == kString && number != number) return kErrWrongType;
        *this = Variant(number);
        return 0;
    }
    case kBoolean: *this = Variant(toBoolean()); return 0;
    case kString: *this = Variant(toString()); return 0;
    default: return kErrWrongType;
    }
}

String Variant::toString() const {
    switch (mType) {
    case kUndefined: return "undefined";
    case kNull: return "null";
    case kBoolean: return mData.boolean ? "true" : "false";
    case kNumber: return numberToString(mData.number);
    case kString: return text();
    case kScriptObject: return mData.script->toString();
    case kLiveObject: return mData.live->toString();
    case kPoint: return numberToString(mData.point.x) + "," + numberToString(mData.point.y);
    case kRect:
        return numberToString(mData.rect.left) + "," + numberToString(mData.rect.top) + "," +
               numberToString(mData.rect.right) + "," + numberToString(mData.rect.bottom);
    case kArray: {
        // Items joined by ","; undefined and null items print as nothing, as in scripts. An
        // array may hold itself: past a depth no script needs, nested arrays print as nothing.
        static thread_local int depth = 0;
        if (depth >= kMaxTextDepth) return String();
        ++depth;
        String joined;
        const Array& items = mData.array->array;
        for (int i = 0; i < items.length(); ++i) {
            if (i > 0) joined += u',';
            if (!items[i].isUndefined() && !items[i].isNull()) joined += items[i].toString();
        }
        --depth;
        return joined;
    }
    case kFile: return mData.file->spec ? mData.file->spec->getPath() : String();
    default: return String();
    }
}

// ---- Comparison ----

bool Variant::operator==(const Variant& other) const {
    if (mType != other.mType) return false;
    switch (mType) {
    case kUndefined:
    case kNull: return true;
    case kBoolean: return mData.boolean == other.mData.boolean;
    case kNumber: return mData.number == other.mData.number || (isNaN() && other.isNaN());
    case kString: return text() == other.text();
    case kLiveObject: return *mData.live == *other.mData.live;
    case kScriptObject: return mData.script->isSameObject(*other.mData.script);
    case kPoint: return mData.point == other.mData.point;
    case kRect: return mData.rect == other.mData.rect;
    case kArray: return mData.array == other.mData.array;
    case kFile: {
        const FileSpec* mine = getFileSpec();
        const FileSpec* theirs = other.getFileSpec();
        return mine && theirs ? *mine == *theirs : mine == theirs;
    }
    default: return false;
    }
}

} // namespace QvCore
