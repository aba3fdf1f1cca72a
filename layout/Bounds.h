// Bounds.h: the script rectangle value (left, top, right, bottom), with unset sides.
#pragma once

#include "layout/GeometryValue.h"
#include "qvcore/FourCC.h"

namespace Trelis {

// Sides keep their unset value until a script or the layout gives them one.
class Bounds : public GeometryValue {
public:
    static constexpr std::uint32_t kInterfaceID = QvCore::fourCC("BdID");
    static constexpr int kUnsetLeftTop = -2000;
    static constexpr int kUnsetRightBottom = -2001;

    Bounds(); // every side unset
    Bounds(int left, int top, int right, int bottom);
    Bounds(double left, double top, double right, double bottom); // each rounded
    explicit Bounds(const GeometryValue& other);                  // its first four
    explicit Bounds(const QvCore::Variant& value);                // throws RuntimeError
    ~Bounds() override;

    int getLeft() const { return element(0); }
    int getTop() const { return element(1); }
    int getRight() const { return element(2); }
    int getBottom() const { return element(3); }
    // No side is unset.
    bool isComplete() const;

protected:
    int getMember(std::uint32_t id, QvCore::Variant& value) override;
    int putMember(std::uint32_t id, int value) override;

private:
    explicit Bounds(const GeometryValues& values);
};

} // namespace Trelis
