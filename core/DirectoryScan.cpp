#include "DirectoryScan.h"

#include "FilePattern.h"

#include <algorithm>
#include <utility>

namespace lumetta {

DirectoryScan::DirectoryScan(const std::string &directory, Select select, std::string patterns)
    : reader(directory), select(select), patterns(std::move(patterns))
{
}

bool DirectoryScan::qualifies(const DirectoryEntry &entry)
{
    if (entry.hidden)
        return false;
    const EntryType wanted =
        select == Select::Subdirectories ? EntryType::Directory : EntryType::Regular;
    if (select == Select::Files && !matchesPattern(entry.name, patterns))
        return false;
    if (entry.type == EntryType::Unknown)
        return reader.lookUp(entry.name) == wanted;
    return entry.type == wanted;
}

bool DirectoryScan::readFor(std::chrono::steady_clock::duration budget)
{
    // Reading the clock costs more than reading an entry.
    constexpr int kEntriesPerClockCheck = 64;
    const auto deadline = std::chrono::steady_clock::now() + budget;
    const std::size_t before = sorted.size();
    DirectoryEntry entry;
    while (!finished()) {
        for (int i = 0; i < kEntriesPerClockCheck; ++i) {
            if (!reader.next(entry)) {
                atEnd = true;
                break;
            }
            if (qualifies(entry))
                sorted.push_back(std::move(entry.name));
        }
        if (std::chrono::steady_clock::now() >= deadline)
            break;
    }
    // Sorting each slice's names and merging them in keeps every slice short:
    // no single sort of the whole list at the end.
    const auto middle = sorted.begin() + static_cast<std::ptrdiff_t>(before);
    const auto less = [](const std::string &a, const std::string &b) { return nameLess(a, b); };
    std::sort(middle, sorted.end(), less);
    std::inplace_merge(sorted.begin(), middle, sorted.end(), less);
    return finished();
}

} // namespace lumetta
