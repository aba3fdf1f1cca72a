// FourCC.h: member, message and interface ids written as four characters.
#pragma once

#include "qvcore/Forward.h"

#include <cstdint>

namespace QvCore {

// A FourCC id: the first character in the high byte, as the runtime's tables and messages hold
// it ('text' is 0x74657874).
constexpr MemberID fourCC(const char (&code)[5]) {
    return (MemberID(std::uint8_t(code[0])) << 24) | (MemberID(std::uint8_t(code[1])) << 16) |
           (MemberID(std::uint8_t(code[2])) << 8) | MemberID(std::uint8_t(code[3]));
}

} // namespace QvCore
