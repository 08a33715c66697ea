#include <cerrno>
#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// lumetta_peak_of PROGRAM [ARGUMENT...]: runs the program to its end and
// prints the high-water mark of its resident memory, in KiB, as the kernel
// counts it for the child. A program of its own because that count starts
// from the memory of the process that forked the child, and this one is
// small where the benchmark is not. Exits 1 unless the program exits 0.
int main(int argc, char *argv[])
{
    if (argc < 2)
        return 2;
    const pid_t child = ::fork();
    if (child < 0)
        return 1;
    if (child == 0) {
        ::execv(argv[1], argv + 1);
        ::_exit(127);
    }
    int status = 0;
    struct rusage usage = {};
    while (::wait4(child, &status, 0, &usage) < 0)
        if (errno != EINTR)
            return 1;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return 1;
    std::printf("%ld\n", usage.ru_maxrss);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
