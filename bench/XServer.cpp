#include "XServer.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace lumetta::bench {
namespace {

constexpr int kStartTimeoutMs = 20000;

// The display number Xvfb writes once it accepts connections.
std::string readDisplay(int fd)
{
    std::string text;
    char buffer[32];
    while (text.find('\n') == std::string::npos) {
        pollfd ready{fd, POLLIN, 0};
        const int n = ::poll(&ready, 1, kStartTimeoutMs);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return {};
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return {};
        text.append(buffer, static_cast<std::size_t>(got));
    }
    text.erase(text.find('\n'));
    return text.empty() ? std::string() : ":" + text;
}

} // namespace

XServer::XServer()
{
    int channel[2];
    if (::pipe2(channel, O_CLOEXEC) != 0) {
        problem = std::strerror(errno);
        return;
    }
    // The write end as descriptor 3 in the server, where -displayfd names it.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, channel[1], 3);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char program[] = "Xvfb";
    char displayFd[] = "-displayfd";
    char three[] = "3";
    char screen[] = "-screen";
    char zero[] = "0";
    char geometry[] = "1280x1024x24";
    char noListen[] = "-nolisten";
    char tcp[] = "tcp";
    char *argv[] = {program, displayFd, three, screen, zero, geometry, noListen, tcp, nullptr};
    const int spawned = ::posix_spawnp(&pid, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(channel[1]);
    if (spawned != 0) {
        ::close(channel[0]);
        pid = -1;
        problem = std::string("Xvfb: ") + std::strerror(spawned);
        return;
    }
    name = readDisplay(channel[0]);
    ::close(channel[0]);
    if (name.empty()) {
        problem = "Xvfb did not start";
        stop();
    }
}

XServer::~XServer()
{
    stop();
}

void XServer::stop()
{
    if (pid <= 0)
        return;
    ::kill(pid, SIGTERM);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    pid = -1;
    name.clear();
}

} // namespace lumetta::bench
