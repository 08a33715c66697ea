#pragma once

#include <cstddef>
#include <string>

namespace lumetta {

struct FilePrefix
{
    bool ok = false;
    std::string bytes;
    // Italian, for the user; empty when ok.
    std::string reason;
};

// Up to `limit` bytes from the start of a regular file. Anything else (a FIFO,
// a device, a directory) is refused without being read, so nothing can block.
FilePrefix readFilePrefix(const std::string &path, std::size_t limit);

} // namespace lumetta
