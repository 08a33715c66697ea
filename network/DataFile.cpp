#include "DataFile.h"

#include "FilePrefix.h"

namespace lumetta {

std::optional<std::string> readDataFile(const std::string &path)
{
    // One byte past the bound tells a file that is too large.
    Result<FilePrefix> read = readFilePrefix(path, kLargestDataFile + 1);
    if (!read.ok() || read.value().bytes.size() > kLargestDataFile)
        return std::nullopt;
    return std::move(read.value().bytes);
}

} // namespace lumetta
