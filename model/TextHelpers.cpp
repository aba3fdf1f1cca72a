// TextHelpers.cpp: mnemonic scanning, first-word splitting and word lists of element texts.
#include "model/TextHelpers.h"

#include <utility>

namespace Trelis {

int getMnemonicIndex(const QvCore::String& text) {
    const int length = text.length();
    for (int i = 0; i < length; ++i) {
        if (text[i] != u'&') continue;
        if (i + 1 >= length) return -1; // a trailing '&' marks nothing
        if (text[i + 1] == u'&') {
            ++i; // a literal '&': skip its pair
            continue;
        }
        return i + 1;
    }
    return -1;
}

QvCore::String getMnemonicChar(const QvCore::String& text) {
    const int index = getMnemonicIndex(text);
    return index < 0 ? QvCore::String() : text.substr(index, 1);
}

bool splitFirstWord(const QvCore::String& text, QvCore::String& head, QvCore::String& rest) {
    const int split = text.findAny(u" \t\n\r\f{");
    if (split < 1) {
        head = text;
        return false;
    }
    QvCore::String restText = text.substr(split).strip(); // text may alias head or rest
    head = text.substr(0, split);
    rest = std::move(restText);
    return true;
}

bool listContainsWord(const QvCore::String& list, const QvCore::String& word) {
    for (const QvCore::String& piece : list.split(","))
        if (piece == word) return true;
    return false;
}

} // namespace Trelis
