#pragma once

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <span>
#include <sys/stat.h>
#include <unistd.h>

namespace lumetta::bench {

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
