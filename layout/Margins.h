// Margins.h: the script inset value (left, top, right, bottom).
#pragma once

#include "layout/GeometryValue.h"
#include "qvcore/FourCC.h"

namespace Trelis {

class Margins : public GeometryValue {
public:
    static constexpr std::uint32_t kInterfaceID = QvCore::fourCC("MrID");

    Margins(); // 0 on every side
    Margins(int left, int top, int right, int bottom);
    Margins(double left, double top, double right, double bottom); // each rounded
    explicit Margins(const GeometryValue& other);                  // its first four
    explicit Margins(const QvCore::Variant& value);                // throws RuntimeError
    ~Margins() override;

protected:
    int getMember(std::uint32_t id, QvCore::Variant& value) override;
    int putMember(std::uint32_t id, int value) override;

private:
    explicit Margins(const GeometryValues& values);
};

} // namespace Trelis
