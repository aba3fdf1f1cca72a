// GeometryLiteralFuzzer.cpp: geometry literal texts through the geometry value's parser.
#include "FuzzText.h"

#include "layout/GeometryValue.h"
#include "model/RuntimeError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        Trelis::GeometryValue::parseGeometryLiteral(TrelisFuzz::textOf(data, size));
    } catch (const Trelis::RuntimeError&) {
        // refusing the text is a good answer
    }
    return 0;
}
