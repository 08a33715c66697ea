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

// What path names, links followed. May wait on a slow file system: never
// on the event loop.
Result<PathKind> inspectPath(const std::string &path);

} // namespace lumetta
