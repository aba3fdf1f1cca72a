// HostOptions.h: the command line of trelis-host.
#pragma once

#include <string>
#include <vector>

namespace TrelisHost {

// trelis-host [--engine NAME] SCRIPT [ARGS...]
struct HostOptions {
    std::string engineName = "main";
    std::string scriptPath;
    std::vector<std::string> scriptArguments;

    // Reads argv; false with a message in problem when the command line is wrong.
    bool parse(int argc, const char* const* argv, std::string& problem);
    static const char* usage() { return "usage: trelis-host [--engine NAME] SCRIPT [ARGS...]"; }
};

} // namespace TrelisHost
