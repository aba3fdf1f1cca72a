// Point.h: the script location value (x, y).
#pragma once

#include "layout/GeometryValue.h"
#include "qvcore/FourCC.h"

namespace Trelis {

class Point : public GeometryValue {
public:
    static constexpr std::uint32_t kInterfaceID = QvCore::fourCC("PtID");

    Point(); // (0, 0)
    Point(int x, int y);
    Point(double x, double y);                    // each rounded
    explicit Point(const GeometryValue& other);   // its first two
    explicit Point(const QvCore::Variant& value); // throws RuntimeError
    ~Point() override;

    // The x and y a script value stands for, read as the constructor reads it.
    static GeometryValues readValues(const QvCore::Variant& value); // throws RuntimeError
    // Objects of the class alive now, for leak and allocation checks.
    static int getInstanceCount();

    int getX() const { return element(0); }
    int getY() const { return element(1); }

protected:
    int getMember(std::uint32_t id, QvCore::Variant& value) override;
    int putMember(std::uint32_t id, int value) override;

private:
    explicit Point(const GeometryValues& values);
};

} // namespace Trelis
