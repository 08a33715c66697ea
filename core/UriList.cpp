#include "UriList.h"

#include "AsciiFold.h"
#include "HexDigit.h"

#include <vector>

namespace lumetta {
namespace {

std::optional<std::string> percentDecoded(std::string_view text)
{
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            bytes += text[i];
            continue;
        }
        if (i + 2 >= text.size() || hexDigitValue(text[i + 1]) < 0 ||
            hexDigitValue(text[i + 2]) < 0)
            return std::nullopt;
        bytes += static_cast<char>(hexDigitValue(text[i + 1]) * 16 + hexDigitValue(text[i + 2]));
        i += 2;
    }
    return bytes;
}

bool startsWithNoCase(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (asciiFolded(text[i]) != prefix[i])
            return false;
    }
    return true;
}

} // namespace

std::optional<std::string> localPathOfUriList(std::string_view list)
{
    // One URI a line, lines ending in CR LF; "#" starts a comment.
    std::vector<std::string_view> uris;
    while (!list.empty()) {
        const std::size_t end = list.find('\n');
        std::string_view line = list.substr(0, end);
        list.remove_prefix(end == std::string_view::npos ? list.size() : end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (!line.empty() && line.front() != '#')
            uris.push_back(line);
    }
    if (uris.size() != 1 || !startsWithNoCase(uris.front(), "file://"))
        return std::nullopt;
    std::string_view rest = uris.front().substr(7);
    if (startsWithNoCase(rest, "localhost/"))
        rest.remove_prefix(9);
    // Another machine's file, or no path at all.
    if (rest.empty() || rest.front() != '/')
        return std::nullopt;
    std::optional<std::string> path = percentDecoded(rest);
    if (!path || path->find('\0') != std::string::npos)
        return std::nullopt;
#ifdef _WIN32
    // file:///C:/logos names C:/logos.
    if (path->size() >= 3 && (*path)[2] == ':')
        path->erase(0, 1);
#endif
    return path;
}

} // namespace lumetta
