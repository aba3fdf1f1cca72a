// HostOptions.cpp: parsing the command line of trelis-host.
#include "HostOptions.h"

namespace TrelisHost {

bool HostOptions::parse(int argc, const char* const* argv, std::string& problem) {
    int index = 1;
    // Options come before the script; everything after it belongs to the script.
    for (; index < argc && scriptPath.empty(); ++index) {
        std::string word = argv[index];
        if (word == "--engine") {
            if (index + 1 >= argc || std::string(argv[index + 1]).empty()) {
                problem = "--engine needs a name";
                return false;
            }
            engineName = argv[++index];
        } else if (word.size() > 1 && word[0] == '-' && word != "-") {
            problem = "unknown option " + word;
            return false;
        } else {
            scriptPath = word;
        }
    }
    if (scriptPath.empty()) {
        problem = "no script given";
        return false;
    }
    scriptArguments.assign(argv + index, argv + argc);
    return true;
}

} // namespace TrelisHost
