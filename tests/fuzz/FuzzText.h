// FuzzText.h: the fuzz input as text, the way a script or a resource would hand it over.
#pragma once

#include "qvcore/String.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace TrelisFuzz {

// Malformed UTF-8 becomes U+FFFD, as it does for every text that reaches the toolkit.
inline QvCore::String textOf(const std::uint8_t* data, std::size_t size) {
    return QvCore::String::fromUTF8(std::string_view(reinterpret_cast<const char*>(data), size));
}

} // namespace TrelisFuzz
