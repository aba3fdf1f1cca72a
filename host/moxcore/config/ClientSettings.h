// ClientSettings.h: the client identity and the colour-management callback stored in the host core.
#pragma once

#include "moxcore/utility/UnicodeConversion.h"

#include <boost/function.hpp>

namespace moxcore::config {

void SetCompanyName(const utility::WString& name);
void SetClientName(const utility::WString& name);
void SetClientInternalVersion(const utility::WString& version);
void SetClientBuildNumber(const utility::WString& number);
utility::WString GetCompanyName();
utility::WString GetClientName();
utility::WString GetClientInternalVersion();
utility::WString GetClientBuildNumber();

// Called by the host with a colour to manage; the stand-in never calls it, it only keeps it.
using ColorManagementCallback = boost::function<void(const void* color)>;
void SetColorManagementCallback(const ColorManagementCallback& callback);
bool HasColorManagementCallback();

void ResetClientSettings();

} // namespace moxcore::config
