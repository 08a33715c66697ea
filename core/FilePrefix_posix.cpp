#include "FilePrefix.h"
#include "SystemError.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumetta {
namespace {

std::string reasonFor(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return "il file non esiste";
    default:
        return systemErrorReason(error);
    }
}

class FileDescriptor
{
public:
    explicit FileDescriptor(int fd) : fd(fd) {}
    ~FileDescriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;
    int get() const { return fd; }

private:
    int fd;
};

} // namespace

FilePrefix readFilePrefix(const std::string &path, std::size_t limit)
{
    // O_NONBLOCK: opening a FIFO must not wait for a writer.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0)
        return {false, {}, reasonFor(errno)};

    struct stat info = {};
    if (::fstat(file.get(), &info) != 0)
        return {false, {}, reasonFor(errno)};
    if (!S_ISREG(info.st_mode))
        return {false, {}, S_ISDIR(info.st_mode) ? "è una cartella" : "non è un file normale"};

    // Stopping at the size the file gives saves the read that would only find
    // its end; a file that gives none (the kernel's own) is read until then.
    const std::size_t wanted =
        info.st_size > 0 ? std::min(limit, static_cast<std::size_t>(info.st_size)) : limit;
    FilePrefix result{true, {}, {}};
    result.bytes.resize(wanted);
    std::size_t filled = 0;
    while (filled < wanted) {
        const ssize_t n = ::read(file.get(), result.bytes.data() + filled, wanted - filled);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return {false, {}, reasonFor(errno)};
        if (n == 0)
            break;
        filled += static_cast<std::size_t>(n);
    }
    result.bytes.resize(filled);
    return result;
}

} // namespace lumetta
