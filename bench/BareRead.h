#pragma once

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <span>
#include <sys/stat.h>
#include <unistd.h>

namespace lumetta::bench {

// What a read and decode of a picture may take beside bareRead(). The four
// calls take 2.9 µs where they are cheapest: 1.15x would leave 0.4 µs to
// check what was read and decode and check a thousand cells or more, which
// the same code does in 0.4 to 0.8 µs once the calls have left the caches
// cold, so that the verdict would say more about the machine than the code.
inline constexpr double kReadTarget = 1.25;

// The least a correct reader of a file's first bytes can do: the stat that
// lets it open no device, opening the file, the fstat that tells it is still
// no FIFO or device, reading into the buffer and closing it.
inline void bareRead(const char *path, std::span<char> buffer)
{
    struct stat info;
    benchmark::DoNotOptimize(::stat(path, &info));
    benchmark::DoNotOptimize(info);
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    benchmark::DoNotOptimize(::fstat(fd, &info));
    benchmark::DoNotOptimize(info);
    benchmark::DoNotOptimize(::read(fd, buffer.data(), buffer.size()));
    ::close(fd);
    benchmark::DoNotOptimize(buffer.data());
}

} // namespace lumetta::bench
