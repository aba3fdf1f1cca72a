// MOXLocalizer.h: the localiser the toolkit gives the host core when it sets the host framework
// up itself.
#pragma once

#include "moxcore/config/Localizer.h"

namespace moxtrelis {

// Owned by the host-framework set-up, installed while the toolkit owns the framework. There are
// no translations: a localisation key gives the default text it carries.
class MOXLocalizer : public moxcore::config::Localizer {
public:
    // "$$$/Path=Text" and "($$$/Path=Text)" give Text (a key without "=" gives itself); any other
    // text gives an empty string.
    moxcore::utility::WString localizeString(const char* key) override;
    void FlushCache() override {}
};

} // namespace moxtrelis
