#include "PrivateMemory.h"

#include <array>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace lumetta::bench {
namespace {

double field(const char *text, const char *name)
{
    const char *at = std::strstr(text, name);
    return at ? std::strtod(at + std::strlen(name), nullptr) : -1;
}

} // namespace

double privateMemoryKib()
{
    std::array<char, 4096> rollup{};
    const int fd = ::open("/proc/self/smaps_rollup", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    const ssize_t n = ::read(fd, rollup.data(), rollup.size() - 1);
    ::close(fd);
    if (n <= 0)
        return -1;
    return field(rollup.data(), "\nPrivate_Dirty:");
}

} // namespace lumetta::bench
