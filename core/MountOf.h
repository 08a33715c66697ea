#pragma once

#include <string>
#include <string_view>

namespace lumetta {

// Which mount an absolute path is on, asked of the system's mount table, never
// of the path: a mount that hangs answers this at once. The mount point on a
// POSIX system, the drive's root on Windows; empty for a relative path.
std::string mountOf(std::string_view path);

} // namespace lumetta
