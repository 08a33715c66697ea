#pragma once

#include "DirectoryReader.h"

#include <chrono>
#include <string>
#include <vector>

namespace lumetta {

// Lists one directory a slice at a time, so that a huge one can be read
// between the events of a user interface. Only entries whose listing leaves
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
    const std::string &reason() const { return reader.reason(); }
    // The whole directory has been read, or reading it failed.
    bool finished() const { return atEnd || !ok(); }

    // Reads entries for about `budget` (at least a few, so that every call
    // makes progress) and returns finished().
    bool readFor(std::chrono::steady_clock::duration budget);

    // The names that qualify, hidden ones left out, sorted by nameLess;
    // complete once finished().
    const std::vector<std::string> &names() const { return sorted; }
    std::vector<std::string> takeNames() { return std::move(sorted); }

private:
    bool qualifies(const DirectoryEntry &entry);

    DirectoryReader reader;
    Select select;
    std::string patterns;
    std::vector<std::string> sorted;
    bool atEnd = false;
};

} // namespace lumetta
