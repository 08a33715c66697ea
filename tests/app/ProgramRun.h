#pragma once

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// One run of the real program, its standard output and error caught together.
struct ProgramRun
{
    bool ended = false;
    int status = 0;
    std::string output;
};

// Runs the program in directory with arguments and extra environment, until
// it ends or, when given, until its output so far satisfies until: then it is
// ended by the test. One that has done neither after timeout is killed.
inline ProgramRun runProgram(const std::vector<std::string> &arguments,
                             const std::vector<std::string> &env, const std::string &directory,
                             std::chrono::seconds timeout,
                             const std::function<bool(const std::string &)> &until = {})
{
    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0)
        return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out[1], 1);
        ::dup2(out[1], 2);
        if (::chdir(directory.c_str()) != 0)
            ::_exit(126);
        for (const std::string &assignment : env)
            ::putenv(const_cast<char *>(assignment.c_str()));
        std::vector<char *> argv{const_cast<char *>(LUMETTA_PROGRAM)};
        for (const std::string &a : arguments)
            argv.push_back(const_cast<char *>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(LUMETTA_PROGRAM, argv.data());
        ::_exit(127);
    }
    ::close(out[1]);
    ProgramRun run;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    char buffer[4096];
    bool satisfied = false;
    while (!satisfied) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        pollfd ready{out[0], POLLIN, 0};
        if (::poll(&ready, 1, static_cast<int>(left.count())) <= 0)
            continue;
        const ssize_t n = ::read(out[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        run.output.append(buffer, static_cast<std::size_t>(n));
        satisfied = until && until(run.output);
    }
    ::close(out[0]);
    if (satisfied) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &run.status, 0);
        return run;
    }
    // Its output ends a moment before the program does.
    while (!run.ended && std::chrono::steady_clock::now() < deadline) {
        run.ended = ::waitpid(pid, &run.status, WNOHANG) == pid;
        if (!run.ended)
            ::usleep(10000);
    }
    if (!run.ended) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &run.status, 0);
    }
    return run;
}
