// UnicodeConversion.h: the host's wide and byte strings and the conversions between UTF-16 and
// UTF-8.
#pragma once

#include <string>

namespace moxcore::utility {

// The host's wide string: UTF-16 code units. Its small-block allocator is the standard one here.
using WString = std::u16string;
// The host's byte string, used for UTF-8 text such as cache keys.
using ByteString = std::basic_string<unsigned char>;

// Invalid sequences (a lone surrogate, a broken, overlong or out-of-range UTF-8 sequence, an
// encoded surrogate) become U+FFFD, one per refused byte.
ByteString UTF16to8(const WString& text);
WString UTF8to16(const std::string& text);

} // namespace moxcore::utility
