#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace lumetta {

// The most a data file may hold: the providers' database is under 400 KiB.
inline constexpr std::size_t kLargestDataFile = std::size_t{16} << 20;

// A data file of another package, read as untrusted: opened without waiting
// (a FIFO or a device in its place never blocks), taken only when it is a
// regular file of at most `limit` bytes, given piece by piece to `piece`,
// which may stop the read by returning false. False when the file is not
// read to its end.
bool readBoundedFile(const std::string &path, std::size_t limit,
                     const std::function<bool(std::string_view)> &piece);

} // namespace lumetta
