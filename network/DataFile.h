#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace lumetta {

// The most a data file may hold: the providers' database is under 400 KiB.
inline constexpr std::size_t kLargestDataFile = std::size_t{16} << 20;

// A data file of another package, read as untrusted: only a regular file is
// opened, so a FIFO or a device in its place never blocks nor is acted on.
// Nothing when it cannot be read or holds more than kLargestDataFile bytes.
std::optional<std::string> readDataFile(const std::string &path);

} // namespace lumetta
