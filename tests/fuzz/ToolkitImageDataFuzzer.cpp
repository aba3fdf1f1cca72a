// ToolkitImageDataFuzzer.cpp: image data (PNG and JPEG headers, else names) handed from a script
// to a started toolkit's newImage.
#include "FuzzToolkit.h"

#include "qvcore/String.h"

namespace {

const char* const kUses =
    "if (typeof Trelis.newImage !== 'function') throw new Error('no toolkit');"
    "[function () { return Trelis.newImage(text); },"
    " function () { return Trelis.newImage('icon', text, text); }]"
    ".forEach(function (use) { try { String(use()); } catch (e) {} });";

// Image data travels as one code unit per byte.
QvCore::String bytesAsUnits(const std::uint8_t* data, std::size_t size) {
    QvCore::String text;
    for (std::size_t i = 0; i < size; ++i)
        text += static_cast<char16_t>(data[i]);
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TrelisFuzz::runWithText(bytesAsUnits(data, size), kUses);
    return 0;
}
