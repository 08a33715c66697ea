#include "LogoFile.h"

#include "FilePrefix.h"
#include "LogoContainer.h"
#include "LogoLine.h"

namespace lumetta {

std::string_view firstLine(std::string_view bytes)
{
    // Two memchr scans: find_first_of with a set tests the set once per byte.
    const std::string_view line = bytes.substr(0, bytes.find('\r'));
    return line.substr(0, line.find('\0'));
}

Result<std::string> readLogoLine(const std::string &path)
{
    return readLogoLine(path, readFilePrefix(path, kFirstReadLength));
}

Result<std::string> readLogoLine(const std::string &path, Result<std::string> prefix)
{
    if (prefix.ok()) {
        // A container wider than the grid keeps cells past the first read.
        const LogoContainer *container = containerOf(prefix.value());
        if (container && prefix.value().size() == kFirstReadLength) {
            const std::size_t needed = containerBytesNeeded(*container, prefix.value());
            if (needed > prefix.value().size())
                prefix = readFilePrefix(path, needed);
        }
    }
    if (!prefix.ok())
        return prefix;
    std::string &bytes = prefix.value();
    if (bytes.empty())
        return Failure{FailureKind::Empty, Subject::File, 0, path};

    if (const LogoContainer *container = containerOf(bytes)) {
        Result<std::string> decoded = containerLine(*container, bytes);
        if (!decoded.ok())
            decoded.failure().path = path;
        return decoded;
    }
    // The second read may have found a file rewritten meanwhile. The line
    // is the start of the bytes read, so they are cut to it, not copied.
    bytes.resize(firstLine(std::string_view(bytes).substr(0, kLogoLineUsefulLength)).size());
    return prefix;
}

} // namespace lumetta
