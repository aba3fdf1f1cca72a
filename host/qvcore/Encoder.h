// Encoder.h: the byte-per-code-unit encoding of binary data held in text.
#pragma once

#include "qvcore/String.h"

#include <string>
#include <string_view>

namespace QvCore {

// Binary data travels through the runtime as text of units 0 to 255, one per byte.
class Encoder {
public:
    // The low byte of each unit; answers false when a unit above 255 lost its high byte.
    static bool encode(const String& text, std::string& bytes);
    static String decode(std::string_view bytes);
};

} // namespace QvCore
