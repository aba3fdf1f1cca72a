// HostString.h: text between the script runtime's strings and the host framework's wide strings.
#pragma once

#include "moxcore/utility/UnicodeConversion.h"
#include "qvcore/String.h"

namespace Trelis {

// Both stop at the first NUL: the host takes texts as zero-ended UTF-16.
moxcore::utility::WString toHostString(const QvCore::String& text);
QvCore::String fromHostString(const moxcore::utility::WString& text);

} // namespace Trelis
