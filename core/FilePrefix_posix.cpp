#include "FilePrefix.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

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

Result<FilePrefix> readFilePrefix(const std::string &path, std::size_t limit)
{
    const auto failed = [&](FailureKind kind) { return Failure{kind, Subject::File, 0, path}; };
    const auto refusal = [&](const struct stat &info) -> std::optional<Failure> {
        if (S_ISREG(info.st_mode))
            return std::nullopt;
        return failed(S_ISDIR(info.st_mode) ? FailureKind::IsAFolder
                                            : FailureKind::NotARegularFile);
    };
    // Opening a device can act on it (a serial line raises its control lines,
    // a tape rewinds when closed): only what is a regular file is opened.
    struct stat info = {};
    if (::stat(path.c_str(), &info) != 0)
        return systemFailure(errno, Subject::File, path);
    if (std::optional<Failure> refused = refusal(info))
        return *refused;
    // The name may have been given to something else meanwhile: O_NONBLOCK
    // keeps a FIFO from waiting for a writer, and what was opened is asked
    // again.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0)
        return systemFailure(errno, Subject::File, path);
    if (::fstat(file.get(), &info) != 0)
        return systemFailure(errno, Subject::File, path);
    if (std::optional<Failure> refused = refusal(info))
        return *refused;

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
    return FilePrefix{std::move(bytes),
                      sized ? std::optional(static_cast<std::uint64_t>(info.st_size))
                            : std::nullopt};
}

} // namespace lumetta
