#include "FilePrefix.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumetta {
namespace {

// A page: most of the kernel's files fit in it.
constexpr std::size_t kFirstUnsizedRead = 4096;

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

Result<std::string> readFilePrefix(const std::string &path, std::size_t limit)
{
    const auto failed = [&](FailureKind kind) { return Failure{kind, Subject::File, 0, path}; };
    // O_NONBLOCK: opening a FIFO must not wait for a writer.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0)
        return systemFailure(errno, Subject::File, path);

    struct stat info = {};
    if (::fstat(file.get(), &info) != 0)
        return systemFailure(errno, Subject::File, path);
    if (!S_ISREG(info.st_mode))
        return failed(S_ISDIR(info.st_mode) ? FailureKind::IsAFolder
                                            : FailureKind::NotARegularFile);

    // Stopping at the size the file gives saves the read that would only find
    // its end; a file that gives none (the kernel's own) is read until then,
    // into room that grows as it fills, since its limit may be "all of it".
    const bool sized = info.st_size > 0;
    const std::size_t wanted =
        sized ? std::min(limit, static_cast<std::size_t>(info.st_size)) : limit;
    std::string bytes(sized ? wanted : std::min(limit, kFirstUnsizedRead), '\0');
    std::size_t filled = 0;
    while (filled < wanted) {
        if (filled == bytes.size())
            bytes.resize(filled + std::min(filled, wanted - filled));
        const ssize_t n = ::read(file.get(), bytes.data() + filled, bytes.size() - filled);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return systemFailure(errno, Subject::File, path);
        if (n == 0)
            break;
        filled += static_cast<std::size_t>(n);
    }
    bytes.resize(filled);
    return bytes;
}

} // namespace lumetta
