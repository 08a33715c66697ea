#include "PeakMemory.h"

#include <array>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace lumetta::bench {
namespace {

// Lowers the high-water mark to what is resident now.
bool resetPeakMemory()
{
    const int fd = ::open("/proc/self/clear_refs", O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, "5", 1) == 1;
    ::close(fd);
    return written;
}

} // namespace

// Plain system calls and a buffer on the stack: the measuring must not move
// the high-water mark it measures.
double peakMemoryKib()
{
    std::array<char, 8192> status{};
    const int fd = ::open("/proc/self/status", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    const ssize_t n = ::read(fd, status.data(), status.size() - 1);
    ::close(fd);
    if (n <= 0)
        return -1;
    const char *field = std::strstr(status.data(), "VmHWM:");
    if (field == nullptr)
        return -1;
    return std::strtod(field + 6, nullptr);
}

double peakMemoryOfPhase(const std::function<void()> &phase)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        double peak = -1;
        if (resetPeakMemory()) {
            phase();
            peak = peakMemoryKib();
        }
        const bool sent = ::write(channel[1], &peak, sizeof peak) == sizeof peak;
        ::_exit(sent ? 0 : 1);
    }
    ::close(channel[1]);
    double peak = -1;
    if (child < 0 || ::read(channel[0], &peak, sizeof peak) != sizeof peak)
        peak = -1;
    ::close(channel[0]);
    int status = 0;
    if (child > 0 && (::waitpid(child, &status, 0) != child || status != 0))
        peak = -1;
    return peak;
}

} // namespace lumetta::bench
