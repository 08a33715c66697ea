#include "DirectoryScan.h"

#include "NameOrder.h"

#include <utility>

namespace lumetta {

DirectoryScan::DirectoryScan(const std::string &directory, Select select, std::string_view patterns)
    : reader(directory), select(select), pattern(patterns)
{
}

bool DirectoryScan::qualifies(const DirectoryEntry &entry)
{
    if (entry.hidden)
        return false;
    const EntryType wanted =
        select == Select::Subdirectories ? EntryType::Directory : EntryType::Regular;
    if (select == Select::Files && !pattern.matches(entry.name))
        return false;
    if (entry.type == EntryType::Unknown)
        return reader.lookUp(std::string(entry.name)) == wanted;
    return entry.type == wanted;
}

bool DirectoryScan::readFor(std::chrono::steady_clock::duration budget)
{
    if (finished())
        return true;
    // Reading the clock costs more than reading an entry.
    constexpr int kEntriesPerClockCheck = 64;
    const auto deadline = std::chrono::steady_clock::now() + budget;
    DirectoryEntry entry;
    while (true) {
        for (int i = 0; i < kEntriesPerClockCheck; ++i) {
            if (!reader.next(entry)) {
                if (!ok())
                    return true;
                // One sort of the whole folder: far quicker than keeping what
                // has been read in order as it comes.
                sortNames(names);
                sorted = true;
                return true;
            }
            if (qualifies(entry))
                names.emplace_back(entry.name);
        }
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
    }
}

std::vector<std::string> DirectoryScan::takeNames()
{
    if (!finished() || !ok())
        return {};
    return std::move(names);
}

} // namespace lumetta
