// ScrollbarElement.cpp: the scroll bar's deltas after its creation arguments.
#include "elements/ScrollbarElement.h"

#include <climits>
#include <cmath>
#include <cstdint>

namespace Trelis {

namespace {

constexpr int kDefaultJump = 20;
constexpr int kJumpsPerRange = 5;

// Truncated toward zero and kept within int, so that no limit a script gives overflows.
std::int64_t integerOf(const QvCore::Variant& value) {
    const double number = std::trunc(value.toNumber());
    if (std::isnan(number)) return 0;
    if (number < INT_MIN) return INT_MIN;
    if (number > INT_MAX) return INT_MAX;
    return static_cast<std::int64_t>(number);
}

} // namespace

void ScrollbarElement::readCreationArguments(const QvCore::Array& arguments) {
    readValueArguments(arguments, 1, 2, 3);
    QvCore::Variant minimum, maximum;
    get(kWzProperty_MinValue, minimum);
    get(kWzProperty_MaxValue, maximum);
    std::int64_t jump = kDefaultJump;
    if (minimum.isDefined() && maximum.isDefined())
        jump = (integerOf(maximum) - integerOf(minimum)) / kJumpsPerRange;
    put(kWzProperty_JumpDelta, QvCore::Variant(static_cast<double>(jump)));
    put(kWzProperty_StepDelta, QvCore::Variant(1));
}

} // namespace Trelis
