// PropertyTypeFuzzer.cpp: property and method type specifications through their parser.
#include "qvcore/LivePropertyManager.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size); // the parser reads C text
    QvCore::LivePropertySpec::parse(text.c_str(), false);
    QvCore::LivePropertySpec::parse(text.c_str(), true);
    return 0;
}
