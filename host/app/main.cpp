// main.cpp: trelis-host's entry point.
#include "HostApplication.h"
#include "HostOptions.h"

#include <iostream>

int main(int argc, char** argv) {
    TrelisHost::HostOptions options;
    std::string problem;
    if (!options.parse(argc, argv, problem)) {
        std::cerr << "trelis-host: " << problem << '\n' << TrelisHost::HostOptions::usage() << '\n';
        return 2;
    }
    return TrelisHost::HostApplication(options, std::cout, std::cerr).run();
}
