// Utf8.h: conversion between UTF-8 bytes and UTF-16 code units, used by String and the formatter.
#pragma once

#include <string>
#include <string_view>

namespace QvCore::Utf8 {

enum class OnBadUnit { Fail, Replace };

// Appends the UTF-16 form of bytes to out. Malformed, overlong or surrogate sequences become
// U+FFFD, one per bad byte, and clear *ok when given.
void decodeInto(std::string_view bytes, std::u16string& out, bool* ok);
std::u16string decode(std::string_view bytes, bool* ok);

// Appends the UTF-8 form of units to out. An unpaired surrogate fails (answers false, having
// appended the text before it) or becomes U+FFFD.
bool encode(std::u16string_view units, std::string& out, OnBadUnit onBad);

} // namespace QvCore::Utf8
