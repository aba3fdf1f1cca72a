// HostStartBenchmark.cpp: trelis-host run on examples/hello.js against a bare embedding of the
// script engine that prints one line, each as a process of its own, in CPU time of the process.
#include "support/PairedBenchmark.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

extern char** environ;

namespace Trelis {
namespace {

// CPU time of this thread and of every child process waited for so far.
double withChildrenCpuNanoseconds() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    auto nanoseconds = [](const timeval& time) {
        return double(time.tv_sec) * 1e9 + double(time.tv_usec) * 1e3;
    };
    return threadCpuNanoseconds() + nanoseconds(usage.ru_utime) + nanoseconds(usage.ru_stime);
}

// Runs a program to its end with its output thrown away; a failure ends the benchmark.
void runProgram(const char* path, const char* argument) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    char* const argv[] = {const_cast<char*>(path), const_cast<char*>(argument), nullptr};
    pid_t child = 0;
    if (posix_spawn(&child, path, &actions, nullptr, argv, environ) != 0) std::abort();
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        std::abort();
}

void BM_HostOnHelloAgainstBareEngine(benchmark::State& state) {
    runPaired(
        state, 1, {"host"}, [] { runProgram(TRELIS_HOST_PATH, HELLO_SCRIPT_PATH); }, {"bare"},
        [] { runProgram(BARE_ENGINE_PATH, nullptr); }, &withChildrenCpuNanoseconds);
}
BENCHMARK(BM_HostOnHelloAgainstBareEngine)->Iterations(20);

} // namespace
} // namespace Trelis
