#pragma once

#include "DirectoryReader.h"
#include "FilePattern.h"

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace lumetta {

// Lists one directory a slice of time at a time, so that the reading can stop
// between slices when it is no longer wanted. Only entries whose listing leaves
// their type open are looked up, and for files only those whose name matches.
class DirectoryScan
{
public:
    enum class Select
    {
        Subdirectories,
        Files,
    };

    // Opens the directory; ok() tells at once whether it can be read.
    DirectoryScan(const std::string &directory, Select select, std::string_view patterns = "*");

    bool ok() const { return reader.ok(); }
    // Only when !ok().
    const Failure &failure() const { return reader.failure(); }
    // The whole directory has been read and sorted, or reading it failed.
    bool finished() const { return !ok() || sorted; }

    // Reads for about `budget` (always a little, so that every call makes
    // progress), sorts the names once all are read, and returns finished().
    bool readFor(std::chrono::steady_clock::duration budget);

    // The names that qualify, hidden ones left out, sorted by nameLess;
    // only once finished() and ok().
    std::vector<std::string> takeNames();

private:
    bool qualifies(const DirectoryEntry &entry);

    DirectoryReader reader;
    Select select;
    FilePattern pattern;
    std::vector<std::string> names;
    bool sorted = false;
};

} // namespace lumetta
