#pragma once

#include "Result.h"

#include <string>

namespace lumetta {

enum class PathKind
{
    Folder,
    RegularFile,
    // A FIFO, a device, a socket: named, but no file to read.
    Other,
};

// What a path names and where, as the system itself resolves it.
struct InspectedPath
{
    PathKind kind = PathKind::Other;
    // Absolute, with the links and the ".." on the way resolved as the
    // system resolves them ("link/.." is the folder above the link's
    // target). A folder is resolved whole; anything else keeps its own last
    // name, so that a link to a logo is shown in the folder it lies in.
    std::string path;
};

// What path names, links followed. May wait on a slow file system: never
// on the event loop. A failure names path as it was given.
Result<InspectedPath> inspectPath(const std::string &path);

} // namespace lumetta
