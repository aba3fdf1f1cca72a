// Dimension.h: the script size value (width, height); -1 marks an unset side.
#pragma once

#include "layout/GeometryValue.h"
#include "qvcore/FourCC.h"

namespace Trelis {

// Elements are stored as unsigned words (-1 as 4294967295) and read back as signed integers.
class Dimension : public GeometryValue {
public:
    static constexpr std::uint32_t kInterfaceID = QvCore::fourCC("DmID");
    static constexpr int kUnset = -1;

    Dimension(); // (0, 0)
    Dimension(int width, int height);
    Dimension(double width, double height);           // each rounded
    explicit Dimension(const GeometryValue& other);   // its first two
    explicit Dimension(const QvCore::Variant& value); // throws RuntimeError
    ~Dimension() override;

    // The width and height a script value stands for, read as the constructor reads it.
    static GeometryValues readValues(const QvCore::Variant& value); // throws RuntimeError
    // Objects of the class alive now, for leak and allocation checks.
    static int getInstanceCount();

    int getWidth() const { return element(0); }
    int getHeight() const { return element(1); }
    bool hasWidth() const { return getWidth() != kUnset; }
    bool hasHeight() const { return getHeight() != kUnset; }

    // Lowers (raises) each side above the maximum (below the minimum) to the limit's, signed,
    // the unset marker counting as -1; answers whether anything changed.
    bool clampToMaximum(const Dimension& maximum);
    bool clampToMaximum(const QvCore::Variant& maximum);
    bool clampToMinimum(const Dimension& minimum);
    bool clampToMinimum(const QvCore::Variant& minimum);
    // The same for a width and height held as numbers; a value that is no Dimension changes
    // nothing.
    static bool clampSidesToMaximum(int sides[2], const Dimension& maximum);
    static bool clampSidesToMaximum(int sides[2], const QvCore::Variant& maximum);
    static bool clampSidesToMinimum(int sides[2], const Dimension& minimum);
    static bool clampSidesToMinimum(int sides[2], const QvCore::Variant& minimum);

protected:
    int getMember(std::uint32_t id, QvCore::Variant& value) override;
    int putMember(std::uint32_t id, int value) override;

private:
    explicit Dimension(const GeometryValues& values);
    void setSides(const int sides[2]);
};

} // namespace Trelis
