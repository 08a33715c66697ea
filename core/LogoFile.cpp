#include "LogoFile.h"

#include "LogoLine.h"

namespace lumetta {

std::string joinPath(std::string_view directory, std::string_view fileName)
{
    std::string full(directory);
    const bool endsInSeparator =
        !full.empty() && (full.back() == kPathSeparator || full.back() == '/');
    if (!endsInSeparator)
        full += kPathSeparator;
    full += fileName;
    return full;
}

std::string_view firstLine(std::string_view bytes)
{
    // Two memchr scans: find_first_of with a set tests the set once per byte.
    const std::string_view line = bytes.substr(0, bytes.find('\r'));
    return line.substr(0, line.find('\0'));
}

LogoRead readLogoLine(const std::string &path)
{
    FilePrefix prefix = readFilePrefix(path, kLogoLineUsefulLength);
    if (prefix.ok && prefix.bytes.empty()) {
        prefix.ok = false;
        prefix.reason = "il file è vuoto";
    }
    if (!prefix.ok)
        return {false, {}, "Impossibile leggere il logo \"" + path + "\": " + prefix.reason + "."};
    return {true, std::string(firstLine(prefix.bytes)), {}};
}

} // namespace lumetta
