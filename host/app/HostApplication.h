// HostApplication.h: trelis-host's run: an engine, the script interface it adds, the script.
#pragma once

#include "HostOptions.h"

#include <iosfwd>

namespace TrelisHost {

// Lives for one run of trelis-host. Runs the script on the script runtime alone; starting and
// exiting the toolkit around the script belongs in run(), between making the engine and
// running the script.
class HostApplication {
public:
    HostApplication(const HostOptions& options, std::ostream& out, std::ostream& errors)
        : mOptions(options), mOut(out), mErrors(errors) {}

    // 0 when the script ran to its end; 1 after an uncaught script error ("FILE:LINE: message"
    // on the error stream); 2 when the script could not be read.
    int run();

private:
    const HostOptions& mOptions;
    std::ostream& mOut;
    std::ostream& mErrors;
};

} // namespace TrelisHost
