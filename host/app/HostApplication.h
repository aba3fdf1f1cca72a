// HostApplication.h: trelis-host's run: the toolkit, an engine, the script interface it adds,
// the script.
#pragma once

#include "HostOptions.h"

#include <iosfwd>
#include <string>

namespace TrelisHost {

class ToolkitSession;

// Lives for one run of trelis-host. Runs the script in a started toolkit; the engine is
// destroyed before the toolkit exits, so that no object the script held outlives the toolkit.
class HostApplication {
public:
    HostApplication(const HostOptions& options, std::ostream& out, std::ostream& errors)
        : mOptions(options), mOut(out), mErrors(errors) {}

    // 0 when the script ran to its end; 1 after an uncaught script error ("FILE:LINE: message"
    // on the error stream); 2 when the script could not be read; 3 when the toolkit could not
    // be started, its "dialog" font not registered, or the toolkit not exited ("trelis-host:
    // cannot ...: error CODE: TEXT" on the error stream).
    int run();

private:
    // Makes the engine, starts the toolkit and runs the script; the engine ends with the call.
    int runScript(const std::string& source, ToolkitSession& toolkit);

    const HostOptions& mOptions;
    std::ostream& mOut;
    std::ostream& mErrors;
};

} // namespace TrelisHost
