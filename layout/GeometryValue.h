// GeometryValue.h: the common part of the script geometry values (Bounds, Dimension, Point,
// Margins): fixed-length integer arrays read from any of their script forms.
#pragma once

#include "qvcore/FourCC.h"
#include "qvcore/LiveArray.h"
#include "qvcore/Variant.h"

#include <array>
#include <cstdint>

namespace Trelis {

// Up to four integers in element order.
using GeometryValues = std::array<int, 4>;

// Sums and differences of coordinates wrap as 32-bit words instead of overflowing, whatever
// numbers a script stores.
inline int addCoordinates(int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
inline int subtractCoordinates(int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

// A double as a geometry integer: (int)(value + 0.5), limited to the int range (NaN gives 0).
int roundToGeometryInt(double value);

// A counted LiveArray of fixed length. Value objects handed to scripts write themselves back
// into their owner (setAutostore) whenever a script changes one of their fields.
class GeometryValue : public QvCore::LiveArray {
public:
    // Answered by every geometry value, whatever its class.
    static constexpr std::uint32_t kGeometryValueID = QvCore::fourCC("GeoV");

    // How one class reads a script value.
    struct Form {
        int count;        // elements: 4 or 2
        bool takesRect;   // a runtime rectangle (Bounds, Margins)
        bool takesPoint;  // a runtime point (Point)
        bool takesNumber; // one number for every element (Margins)
        // Reads the class's named properties of a live object; a missing one throws 19.
        void (*readProperties)(QvCore::LiveObject& object, GeometryValues& values);
    };

    // The values a script value stands for; throws RuntimeError 19, 47 or an element's code.
    static GeometryValues readScriptValue(const QvCore::Variant& value, const Form& form);
    // Object-literal text as a plain live object, else array-literal text as an array; throws
    // the object literal's code when both fail.
    static QvCore::Variant parseGeometryLiteral(const QvCore::String& text);
    // The named property as an integer; missing or undefined throws 19.
    static int readNamedInt(QvCore::LiveObject& object, const char* name);
    static bool hasNamed(QvCore::LiveObject& object, const char* name);

    void* getAs(std::uint32_t id) override;
    const void* getAs(std::uint32_t id) const override;
    // Same class, same object id and equal elements.
    bool operator==(const QvCore::LiveObject& other) const override;

    std::uint32_t getLength() const override { return static_cast<std::uint32_t>(mCount); }
    // The length is fixed: 46.
    int putLength(std::uint32_t length, QvCore::Error* error) override;
    int putByIndex(std::uint32_t index, const QvCore::Variant& value,
                   QvCore::Error* error) override;

    using QvCore::LiveArray::get;
    using QvCore::LiveArray::put;
    int get(std::uint32_t id, QvCore::Variant& value, QvCore::Error* error = nullptr) override;
    int put(std::uint32_t id, const QvCore::Variant& value,
            QvCore::Error* error = nullptr) override;

    // Element i, read as a signed integer.
    int element(int index) const { return getArray()[index].getInteger(); }

protected:
    // The array is filled once, with the first count values. The class name comes as UTF-16
    // text, which is copied without decoding.
    GeometryValue(const char16_t* className, std::uint32_t interfaceID, int count,
                  bool storeUnsigned, const GeometryValues& values);

    void setElement(int index, int value) { getArray().set(index, item(value)); }
    // The class's members: 0 or a code; 2 for an id the class does not have.
    virtual int getMember(std::uint32_t id, QvCore::Variant& value) = 0;
    virtual int putMember(std::uint32_t id, int value) = 0;

private:
    // An element as stored: signed, or as an unsigned word.
    QvCore::Variant item(int value) const {
        return mStoreUnsigned ? QvCore::Variant(static_cast<unsigned>(value))
                              : QvCore::Variant(value);
    }

    std::uint32_t mInterfaceID;
    int mCount;
    bool mStoreUnsigned;
};

// The first two integers of a Dimension or Point; false for any other value.
bool getGeometryPair(const QvCore::Variant& value, int& first, int& second);
// The four integers of a Bounds or Margins as doubles; false for any other value.
bool getGeometryQuad(const QvCore::Variant& value, double out[4]);

} // namespace Trelis
