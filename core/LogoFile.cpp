#include "LogoFile.h"

#include "FilePrefix.h"
#include "LogoContainer.h"
#include "LogoLine.h"

#include <algorithm>

namespace lumetta {

std::string_view firstLine(std::string_view bytes)
{
    // Two memchr scans: find_first_of with a set tests the set once per byte.
    const std::string_view line = bytes.substr(0, bytes.find('\r'));
    return line.substr(0, line.find('\0'));
}

namespace {

LogoRead failure(const std::string &path, const std::string &reason)
{
    return {false, {}, "Impossibile leggere il logo \"" + path + "\": " + reason + "."};
}

} // namespace

// Enough for a text line and for a full-size operator logo container, so that
// the common files are read once.
constexpr std::size_t kFirstReadLength = std::max(
    kLogoLineUsefulLength, kNolContainer.headerLength + std::size_t{kLogoColumns} * kLogoRows);

LogoRead readLogoLine(const std::string &path)
{
    FilePrefix prefix = readFilePrefix(path, kFirstReadLength);
    if (prefix.ok) {
        // A container wider than the grid keeps cells past the first read.
        const LogoContainer *container = containerOf(prefix.bytes);
        if (container && prefix.bytes.size() == kFirstReadLength) {
            const std::size_t needed = containerBytesNeeded(*container, prefix.bytes);
            if (needed > prefix.bytes.size())
                prefix = readFilePrefix(path, needed);
        }
    }
    if (prefix.ok && prefix.bytes.empty())
        return failure(path, "il file è vuoto");
    if (!prefix.ok)
        return failure(path, prefix.reason);

    const std::string_view bytes = prefix.bytes;
    if (const LogoContainer *container = containerOf(bytes)) {
        ContainerLine decoded = containerLine(*container, bytes);
        if (!decoded.ok)
            return failure(path, decoded.reason);
        return {true, std::move(decoded.line), {}};
    }
    // The second read may have found a file rewritten meanwhile.
    return {true, std::string(firstLine(bytes.substr(0, kLogoLineUsefulLength))), {}};
}

} // namespace lumetta
