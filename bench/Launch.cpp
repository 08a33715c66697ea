#include "Launch.h"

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

// Reads the child's output up to its line "painted <KiB> <KiB>"; false when it
// ends or falls silent first.
bool awaitPainted(int fd, std::string &output)
{
    char buffer[256];
    while (output.find('\n') == std::string::npos) {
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
    return output.rfind("painted ", 0) == 0;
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

    std::string output;
    const bool painted = awaitPainted(channel[0], output);
    const auto end = std::chrono::steady_clock::now();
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
    result.ok = true;
    result.untilPaintedNs = std::chrono::duration<double, std::nano>(end - start).count();
    // From the program itself: what the system keeps for a child counts the
    // memory of the process it was started from as well.
    char *rest = nullptr;
    result.peakKib = std::strtod(output.c_str() + std::strlen("painted "), &rest);
    result.privateKib = std::strtod(rest, nullptr);
    return result;
}

} // namespace lumetta::bench
