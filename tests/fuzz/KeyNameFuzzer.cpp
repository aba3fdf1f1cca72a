// KeyNameFuzzer.cpp: key names and shortcut texts through the key record's parser.
#include "FuzzText.h"

#include "model/KeyState.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Trelis::KeyState key;
    key.parseKeyName(TrelisFuzz::textOf(data, size));
    return 0;
}
