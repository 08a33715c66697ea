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

namespace {

bool less(const std::string &a, const std::string &b)
{
    return nameLess(a, b);
}

} // namespace

bool DirectoryScan::readFor(std::chrono::steady_clock::duration budget)
{
    const auto deadline = std::chrono::steady_clock::now() + budget;
    if (!atEnd && ok())
        readSlice(deadline);
    // Merging keeps each run at least twice the size of the next, so the
    // runs stay few; once the directory is read they are merged into one.
    do {
        const std::size_t n = runs.size();
        const bool due = n >= 2 && (atEnd || runs[n - 2].size() <= 2 * runs[n - 1].size());
        if (!due || !ok())
            break;
        mergeLastRuns();
    } while (std::chrono::steady_clock::now() < deadline);
    return finished();
}

void DirectoryScan::readSlice(std::chrono::steady_clock::time_point deadline)
{
    // Reading the clock costs more than reading an entry.
    constexpr int kEntriesPerClockCheck = 64;
    // A slice's names are sorted in one go: a scan away from the event loop
    // gives each slice long enough for a whole folder, sorted once.
    std::vector<std::string> run;
    DirectoryEntry entry;
    while (!atEnd) {
        for (int i = 0; i < kEntriesPerClockCheck; ++i) {
            if (!reader.next(entry)) {
                atEnd = true;
                break;
            }
            if (qualifies(entry))
                run.push_back(std::move(entry.name));
        }
        if (std::chrono::steady_clock::now() >= deadline)
            break;
    }
    if (run.empty())
        return;
    std::sort(run.begin(), run.end(), less);
    runs.push_back(std::move(run));
}

void DirectoryScan::mergeLastRuns()
{
    std::vector<std::string> last = std::move(runs.back());
    runs.pop_back();
    std::vector<std::string> &into = runs.back();
    const auto middle = static_cast<std::ptrdiff_t>(into.size());
    into.insert(into.end(), std::make_move_iterator(last.begin()),
                std::make_move_iterator(last.end()));
    std::inplace_merge(into.begin(), into.begin() + middle, into.end(), less);
}

std::vector<std::string> DirectoryScan::takeNames()
{
    if (!finished() || !ok() || runs.empty())
        return {};
    std::vector<std::string> names = std::move(runs.front());
    runs.clear();
    return names;
}

} // namespace lumetta
