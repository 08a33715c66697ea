#pragma once

#include "Drive.h"

#include <string>
#include <vector>

namespace lumetta {

// Where the drive list of a POSIX system is read from: the system's own
// places by default, a test's files otherwise.
struct DriveSources
{
    std::string mountInfo = "/proc/self/mountinfo";
    // udev's links from volume labels to device nodes.
    std::string labelDirectory = "/dev/disk/by-label";
    // Only mount sources below it are device nodes worth resolving; any other
    // source (a network share, "tmpfs", a FUSE server's name) is not a path
    // to follow, and following it could wait on a file system.
    std::string deviceDirectory = "/dev";
};

// The drives of the mount table sources.mountInfo names, labelled from
// sources.labelDirectory; "/" alone when the table offers none. No mount
// point is touched.
std::vector<Drive> listDrives(const DriveSources &sources);

} // namespace lumetta
