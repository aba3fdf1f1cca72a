// Localizer.h: the client's localiser of message keys, installed with a resource directory.
#pragma once

#include "moxcore/utility/UnicodeConversion.h"

namespace moxcore::config {

// Owned by the client that installs it with Set; the host core only keeps a pointer.
class Localizer {
public:
    virtual ~Localizer();
    virtual utility::WString localizeString(const char* key) = 0;
    // Asks the localiser to drop what it cached; the host core never needs it.
    virtual void FlushCache();

    // Installs the localiser (null withdraws it) with the directory of its resources.
    static void Set(Localizer* localizer, const utility::WString& directory);
    static Localizer* Get();
    static utility::WString GetDirectory();
};

} // namespace moxcore::config
