#pragma once

#include "DirectoryReader.h"

#include <chrono>
#include <string>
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
    DirectoryScan(const std::string &directory, Select select, std::string patterns = "*");

    bool ok() const { return reader.ok(); }
    // Only when !ok().
    const Failure &failure() const { return reader.failure(); }
    // The whole directory has been read and sorted, or reading it failed.
    bool finished() const { return !ok() || (atEnd && runs.size() <= 1); }

    // Works for about `budget` (always a little, so that every call makes
    // progress) and returns finished().
    bool readFor(std::chrono::steady_clock::duration budget);

    // The names that qualify, hidden ones left out, sorted by nameLess;
    // only once finished() and ok().
    std::vector<std::string> takeNames();

private:
    bool qualifies(const DirectoryEntry &entry);
    void readSlice(std::chrono::steady_clock::time_point deadline);
    void mergeLastRuns();

    DirectoryReader reader;
    Select select;
    std::string patterns;
    // Sorted runs of names, each at most half the size of the one before
    // once merged down: sorting never waits for one big sort at the end.
    std::vector<std::vector<std::string>> runs;
    bool atEnd = false;
};

} // namespace lumetta
