// Utf8DecodersFuzzer.cpp: the runtime's and the host core's UTF-8 decoders must agree on any bytes.
#include "moxcore/utility/UnicodeConversion.h"
#include "qvcore/Utf8.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    if (QvCore::Utf8::decode(bytes, nullptr) != moxcore::utility::UTF8to16(bytes)) std::abort();
    return 0;
}
