// Encoder.cpp: byte-per-code-unit conversion.
#include "qvcore/Encoder.h"

namespace QvCore {

bool Encoder::encode(const String& text, std::string& bytes) {
    bytes.clear();
    bytes.reserve(static_cast<std::size_t>(text.length()));
    bool exact = true;
    for (char16_t unit : text.u16()) {
        exact &= unit <= 0xFF;
        bytes += static_cast<char>(unit & 0xFF);
    }
    return exact;
}

String Encoder::decode(std::string_view bytes) {
    std::u16string units(bytes.size(), u'\0');
    for (std::size_t i = 0; i < bytes.size(); ++i)
        units[i] = static_cast<unsigned char>(bytes[i]);
    return String(std::move(units));
}

} // namespace QvCore
