#pragma once

#include "Result.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace lumetta {

// The first bytes of a regular file, and how long the file was when opened:
// a reader can tell that what it has not read is there without reading it.
struct FilePrefix
{
    std::string bytes;
    // Nothing where the file gives no size (the kernel's own files say 0).
    std::optional<std::uint64_t> size;
};

// Up to `limit` bytes from the start of a regular file. Anything else (a FIFO,
// a device, a directory) is refused without being read, so nothing can block.
Result<FilePrefix> readFilePrefix(const std::string &path, std::size_t limit);

} // namespace lumetta
