// ToolkitFontTextFuzzer.cpp: text that a script hands to a started toolkit as a font description.
#include "FuzzText.h"
#include "FuzzToolkit.h"

namespace {

// Every use must end as a value or a caught script error; anything else is a finding.
const char* const kUses = "if (typeof Trelis.newFont !== 'function') throw new Error('no toolkit');"
                          "[function () { return Trelis.newFont(text); },"
                          " function () { return Trelis.newFont(text, 9); },"
                          " function () { return Trelis.newFont({ family: text, size: 7 }); },"
                          " function () { return Trelis.newFont('Arial', text); }]"
                          ".forEach(function (use) { try { String(use()); } catch (e) {} });";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TrelisFuzz::runWithText(TrelisFuzz::textOf(data, size), kUses);
    return 0;
}
