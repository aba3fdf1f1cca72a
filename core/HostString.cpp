// HostString.cpp: the code units up to the first NUL, in either direction.
#include "core/HostString.h"

namespace Trelis {

moxcore::utility::WString toHostString(const QvCore::String& text) {
    return moxcore::utility::WString(text.wstr());
}

QvCore::String fromHostString(const moxcore::utility::WString& text) {
    return QvCore::String(text.c_str());
}

} // namespace Trelis
