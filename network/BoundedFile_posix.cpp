#include "BoundedFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumetta {
namespace {

class Descriptor
{
public:
    explicit Descriptor(int fd) : fd(fd) {}
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;

    int get() const { return fd; }

private:
    int fd;
};

} // namespace

bool readBoundedFile(const std::string &path, std::size_t limit,
                     const std::function<bool(std::string_view)> &piece)
{
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat status
    {
    };
    if (file.get() < 0 || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode) ||
        static_cast<unsigned long long>(status.st_size) > limit)
        return false;
    char buffer[64 * 1024];
    std::size_t total = 0;
    for (;;) {
        const ssize_t count = ::read(file.get(), buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return false;
        if (count == 0)
            return true;
        // It may have grown since fstat.
        total += static_cast<std::size_t>(count);
        if (total > limit || !piece(std::string_view(buffer, static_cast<std::size_t>(count))))
            return false;
    }
}

} // namespace lumetta
