#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lumetta {

struct Mount
{
    std::string mountPoint;
    std::string fileSystemType;
    std::string source;
};

// The mounts of a /proc/self/mountinfo text, in its order, with the octal
// escapes of its fields ("\040" for a space) undone. Malformed lines are
// skipped.
std::vector<Mount> parseMountInfo(std::string_view text);

// The mounts a person would pick as a drive: real file systems, not the
// kernel's pseudo file systems, memory file systems or the internals of
// containers and packages. The root is always one. Where a mount point is
// mounted over, only the last mount counts; the root comes first, the rest in
// the order of their mount points.
std::vector<Mount> pickableMounts(const std::vector<Mount> &mounts);

// The mount point of the mount that holds path, by the names of a
// /proc/self/mountinfo text alone, so that nothing of path is touched: the
// deepest mount point path lies within, or empty when none holds it (a
// relative path). A link is taken to be on the mount its name is on.
std::string mountPointOf(std::string_view mountInfo, std::string_view path);

// A name from /dev/disk/by-label with udev's "\x20" escapes undone.
std::string unescapeLabel(std::string_view name);

} // namespace lumetta
