#pragma once

// Runs a program as a child process and reads what it tells: the wall time from its start to the
// moments it prints ("@name NANOSECONDS" on the steady clock), and its peak resident memory.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace bench {

inline long long SteadyNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

struct ChildRun {
    double wallMs = 0;  // start to exit
    double peakRssMb = 0;
    std::map<std::string, double> moments;  // "@name" printed: ms after the start
};

// Nothing when the program could not run or failed.
inline std::optional<ChildRun> RunChild(std::vector<std::string> args) {
    int out[2];
    if (::pipe(out) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const long long start = SteadyNanoseconds();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) {
        ::close(out[0]);
        return std::nullopt;
    }
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<size_t>(n));
    ::close(out[0]);
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    const long long end = SteadyNanoseconds();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    ChildRun run{static_cast<double>(end - start) / 1e6, static_cast<double>(usage.ru_maxrss) / 1024.0, {}};
    for (size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + 1)) {
        const size_t space = text.find(' ', at);
        if (space == std::string::npos) break;
        run.moments[text.substr(at + 1, space - at - 1)] =
            static_cast<double>(std::stoll(text.substr(space + 1)) - start) / 1e6;
    }
    return run;
}

}  // namespace bench
