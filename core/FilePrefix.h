#pragma once

#include "Result.h"

#include <cstddef>
#include <string>

namespace lumetta {

// Up to `limit` bytes from the start of a regular file. Anything else (a FIFO,
// a device, a directory) is refused without being read, so nothing can block.
Result<std::string> readFilePrefix(const std::string &path, std::size_t limit);

} // namespace lumetta
