#include "FileBeside.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <stdlib.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace lumetta {
namespace {

constexpr int kEndingSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The temporary name a signal handler removes; set and cleared only while
// those signals are held.
const char *volatile removedOnSignal = nullptr;

extern "C" void removeAndEnd(int signal)
{
    if (const char *name = removedOnSignal)
        ::unlink(name);
    // The handler is reset and the signal not held: it ends the program as
    // it would have without one.
    ::raise(signal);
}

void catchEndingSignals()
{
    for (const int signal : kEndingSignals) {
        struct sigaction old = {};
        // What was ignored when the program started stays ignored.
        if (::sigaction(signal, nullptr, &old) != 0 || old.sa_handler == SIG_IGN)
            continue;
        struct sigaction action = {};
        action.sa_handler = removeAndEnd;
        action.sa_flags = SA_RESETHAND | SA_NODEFER;
        sigemptyset(&action.sa_mask);
        ::sigaction(signal, &action, nullptr);
    }
}

// Holds the ending signals while a name is made, moved or given up, so that
// none comes between the file's name and what is known of it. errno is kept.
class HeldSignals
{
public:
    HeldSignals()
    {
        sigset_t held;
        sigemptyset(&held);
        for (const int signal : kEndingSignals)
            sigaddset(&held, signal);
        ::sigprocmask(SIG_BLOCK, &held, &before);
    }
    ~HeldSignals()
    {
        const int error = errno;
        ::sigprocmask(SIG_SETMASK, &before, nullptr);
        errno = error;
    }
    HeldSignals(const HeldSignals &) = delete;
    HeldSignals &operator=(const HeldSignals &) = delete;

private:
    sigset_t before;
};

std::string folderOf(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

// An unnamed file is linked through its /proc name: linking the descriptor
// itself needs a privilege.
bool canLinkUnnamed()
{
    return ::access("/proc/self/fd", X_OK) == 0;
}

std::string descriptorPath(int fd)
{
    return "/proc/self/fd/" + std::to_string(fd);
}

} // namespace

FileBeside::FileBeside(std::string target) : target(std::move(target))
{
    directory = folderOf(this->target);
}

FileBeside::~FileBeside()
{
    if (file != nullptr)
        std::fclose(file);
    dropTemporary();
}

bool FileBeside::failed()
{
    failure = errno;
    return false;
}

void FileBeside::dropTemporary()
{
    if (temporary.empty())
        return;
    const HeldSignals held;
    ::unlink(temporary.c_str());
    removedOnSignal = nullptr;
    temporary.clear();
}

bool FileBeside::open()
{
    if (canLinkUnnamed()) {
        // The mode is taken as for any new file, less the umask.
        const int fd = ::open(directory.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EOPNOTSUPP && errno != EISDIR)
            return failed();
        if (fd >= 0) {
            unnamed = true;
            return streamOn(fd);
        }
    }
    return openNamed();
}

bool FileBeside::openNamed()
{
    catchEndingSignals();
    // A short fixed name: the target's own may already fill NAME_MAX. The dot
    // keeps it out of file managers' views meanwhile.
    std::string pattern = directory + (directory == "/" ? "" : "/") + ".lumetta-XXXXXX";
    int fd = -1;
    {
        const HeldSignals held;
        fd = ::mkstemp(pattern.data());
        if (fd < 0)
            return failed();
        temporary = std::move(pattern);
        removedOnSignal = temporary.c_str();
    }
    // mkstemp makes it private; a new file gets what the user's umask leaves.
    // Where the file system keeps no modes, it stays as it is.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    static_cast<void>(::fchmod(fd, 0666 & ~mask));
    return streamOn(fd);
}

bool FileBeside::streamOn(int fd)
{
    file = ::fdopen(fd, "wb");
    if (file != nullptr)
        return true;
    const int error = errno;
    ::close(fd);
    errno = error;
    return failed();
}

bool FileBeside::commit()
{
    if (!unnamed)
        return commitNamed();
    // Closing a descriptor is where some file systems (NFS) tell of a write
    // that failed: the stream is closed, a copy of its descriptor kept to
    // link the file by.
    const int fd = ::dup(::fileno(file));
    if (fd < 0)
        return failed();
    std::FILE *closing = std::exchange(file, nullptr);
    const bool linked = std::fclose(closing) == 0 ? linkInPlace(fd) : failed();
    ::close(fd);
    return linked;
}

bool FileBeside::linkInPlace(int fd)
{
    const std::string unnamedFile = descriptorPath(fd);
    if (::linkat(AT_FDCWD, unnamedFile.c_str(), AT_FDCWD, target.c_str(), AT_SYMLINK_FOLLOW) == 0)
        return true;
    if (errno != EEXIST)
        return failed();
    // A link cannot replace a file: one that is there already is replaced by
    // a rename, from a name held only while no ending signal can come.
    const HeldSignals held;
    const std::string stem =
        directory + (directory == "/" ? "" : "/") + ".lumetta-" + std::to_string(::getpid()) + "-";
    std::string named;
    for (int attempt = 0;; ++attempt) {
        named = stem + std::to_string(attempt);
        if (::linkat(AT_FDCWD, unnamedFile.c_str(), AT_FDCWD, named.c_str(), AT_SYMLINK_FOLLOW) ==
            0)
            break;
        if (errno != EEXIST || attempt == 100)
            return failed();
    }
    if (::rename(named.c_str(), target.c_str()) == 0)
        return true;
    failed();
    ::unlink(named.c_str());
    return false;
}

bool FileBeside::commitNamed()
{
    std::FILE *closing = std::exchange(file, nullptr);
    if (std::fclose(closing) != 0)
        return failed();
    const HeldSignals held;
    if (::rename(temporary.c_str(), target.c_str()) != 0)
        return failed();
    removedOnSignal = nullptr;
    temporary.clear();
    return true;
}

bool FileBeside::commitNew()
{
    if (!unnamed)
        return commitNamedNew();
    const int fd = ::dup(::fileno(file));
    if (fd < 0)
        return failed();
    std::FILE *closing = std::exchange(file, nullptr);
    // A link never replaces a name: EEXIST if one came meanwhile.
    const bool linked =
        std::fclose(closing) == 0 && ::linkat(AT_FDCWD, descriptorPath(fd).c_str(), AT_FDCWD,
                                              target.c_str(), AT_SYMLINK_FOLLOW) == 0;
    if (!linked)
        failed();
    ::close(fd);
    return linked;
}

bool FileBeside::commitNamedNew()
{
    std::FILE *closing = std::exchange(file, nullptr);
    if (std::fclose(closing) != 0)
        return failed();
    const HeldSignals held;
    if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) != 0) {
        // A file system that cannot rename so still links without replacing.
        if (errno != EINVAL && errno != ENOSYS)
            return failed();
        if (::link(temporary.c_str(), target.c_str()) != 0)
            return failed();
        ::unlink(temporary.c_str());
    }
    removedOnSignal = nullptr;
    temporary.clear();
    return true;
}

} // namespace lumetta
