#include "Launch.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace lumetta::bench {
namespace {

constexpr int kTimeoutMs = 20000;

// Reads the child's output until it holds the given number of lines; false
// when the child ends or falls silent first.
bool awaitLines(int fd, std::string &output, int lines)
{
    char buffer[256];
    while (std::count(output.begin(), output.end(), '\n') < lines) {
        pollfd ready{fd, POLLIN, 0};
        const int n = ::poll(&ready, 1, kTimeoutMs);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        output.append(buffer, static_cast<std::size_t>(got));
    }
    return true;
}

// The environment with the settings in place of the variables they name; a
// setting of a name alone takes the variable out.
std::vector<std::string> environmentWith(const std::vector<std::string> &settings)
{
    std::vector<std::string> result;
    for (char **variable = environ; *variable != nullptr; ++variable) {
        const std::string entry = *variable;
        const std::string name = entry.substr(0, entry.find('='));
        bool replaced = false;
        for (const std::string &setting : settings)
            replaced = replaced || setting.substr(0, setting.find('=')) == name;
        if (!replaced)
            result.push_back(entry);
    }
    for (const std::string &setting : settings)
        if (setting.find('=') != std::string::npos)
            result.push_back(setting);
    return result;
}

} // namespace

Launch launchUntilPainted(const std::string &program, const std::string &directory,
                          const std::vector<std::string> &settings)
{
    std::vector<std::string> environment = environmentWith(settings);
    std::vector<char *> envp;
    for (std::string &entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    Launch result;
    int channel[2];
    if (::pipe(channel) != 0) {
        result.error = std::strerror(errno);
        return result;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, channel[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, channel[0]);
    posix_spawn_file_actions_addclose(&actions, channel[1]);
    posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
    // Qt's notes about the session would fill the benchmark's output.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char *argv[] = {const_cast<char *>(program.c_str()), nullptr};

    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned =
        ::posix_spawn(&child, program.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(channel[1]);
    if (spawned != 0) {
        ::close(channel[0]);
        result.error = program + ": " + std::strerror(spawned);
        return result;
    }

    // The line "painted" stops the clock; the memory follows it.
    std::string output;
    bool painted = awaitLines(channel[0], output, 1) && output.rfind("painted\n", 0) == 0;
    const auto end = std::chrono::steady_clock::now();
    painted = painted && awaitLines(channel[0], output, 2);
    ::close(channel[0]);
    if (!painted)
        ::kill(child, SIGKILL);

    int status = 0;
    ::waitpid(child, &status, 0);
    if (!painted) {
        result.error = program + " did not paint its window";
        return result;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        result.error = program + " failed";
        return result;
    }
    result.untilPaintedNs = std::chrono::duration<double, std::nano>(end - start).count();
    // From the program itself: what the system keeps for a child counts the
    // memory of the process it was started from as well.
    const std::string memory = output.substr(std::strlen("painted\n"));
    if (memory.rfind("memory ", 0) != 0) {
        result.error = program + " did not tell its memory";
        return result;
    }
    char *rest = nullptr;
    result.peakKib = std::strtod(memory.c_str() + std::strlen("memory "), &rest);
    result.privateKib = std::strtod(rest, nullptr);
    result.ok = true;
    return result;
}

} // namespace lumetta::bench
