// TextHelpers.h: mnemonic scanning, first-word splitting and word lists of element texts.
#pragma once

#include "qvcore/String.h"

namespace Trelis {

// The encoding that convertLF gives texts read from a control before scripts see them.
constexpr int kControlTextEncoding = 3;

// The index of the unit a single '&' marks as the shortcut ("&&" is a literal '&'), or -1.
int getMnemonicIndex(const QvCore::String& text);

// The marked unit as a one-character string, or the empty string.
QvCore::String getMnemonicChar(const QvCore::String& text);

// Splits at the first blank, TAB, LF, CR, FF or '{'. When that character is at index 1 or later,
// head is the text before it, rest the text from it on without surrounding white space, and the
// answer is true; otherwise head is the whole text, rest is left as it is, and the answer false.
bool splitFirstWord(const QvCore::String& text, QvCore::String& head, QvCore::String& rest);

// Whether one of the comma-separated pieces of the list equals the word exactly.
bool listContainsWord(const QvCore::String& list, const QvCore::String& word);

} // namespace Trelis
