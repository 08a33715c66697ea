#include "PosixProgramStarter.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace lumetta {
namespace {

void reportFailure(int pipe)
{
    const int error = errno;
    [[maybe_unused]] const ssize_t written = ::write(pipe, &error, sizeof error);
}

} // namespace

bool PosixProgramStarter::start(const std::string &program)
{
    // A NUL would cut the name short and start some other file.
    if (program.empty() || program.find('\0') != std::string::npos)
        return false;

    // The tool's exec closes the write end; a failure writes errno into it
    // first. Everything the children need is made before fork, so that they
    // only make calls that are safe there.
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0)
        return false;
    char *const argv[] = {const_cast<char *>(program.c_str()), nullptr};

    const pid_t child = ::fork();
    if (child < 0) {
        ::close(report[0]);
        ::close(report[1]);
        return false;
    }
    if (child == 0) {
        ::close(report[0]);
        const pid_t tool = ::fork();
        if (tool == 0) {
            ::setsid();
            ::execve(program.c_str(), argv, environ);
            reportFailure(report[1]);
            ::_exit(127);
        }
        if (tool < 0)
            reportFailure(report[1]);
        ::_exit(0);
    }

    ::close(report[1]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int error = 0;
    ssize_t got;
    while ((got = ::read(report[0], &error, sizeof error)) < 0 && errno == EINTR) {
    }
    ::close(report[0]);
    return got == 0;
}

} // namespace lumetta
