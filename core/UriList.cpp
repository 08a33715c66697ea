#include "UriList.h"

#include "AsciiFold.h"
#include "HexDigit.h"

#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <climits>
#include <unistd.h>
#endif

namespace lumetta {
namespace {

#ifdef _WIN32
constexpr std::string_view kEscapedSeparators[] = {"%2f", "%5c"};
#else
constexpr std::string_view kEscapedSeparators[] = {"%2f"};
#endif

bool equalNoCase(std::string_view text, std::string_view lower)
{
    if (text.size() != lower.size())
        return false;
    for (std::size_t i = 0; i < lower.size(); ++i)
        if (asciiFolded(text[i]) != asciiFolded(lower[i]))
            return false;
    return true;
}

bool startsWithNoCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() && equalNoCase(text.substr(0, prefix.size()), prefix);
}

// A name holds no separator: an escaped one would make two names of one.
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
        for (const std::string_view separator : kEscapedSeparators)
            if (equalNoCase(text.substr(i, 3), separator))
                return std::nullopt;
        bytes += static_cast<char>(hexDigitValue(text[i + 1]) * 16 + hexDigitValue(text[i + 2]));
        i += 2;
    }
    return bytes;
}

std::string thisHostName()
{
#ifdef _WIN32
    char name[MAX_COMPUTERNAME_LENGTH + 1] = {};
    DWORD size = sizeof name;
    return GetComputerNameA(name, &size) ? std::string(name, size) : std::string();
#else
    char name[HOST_NAME_MAX + 1] = {};
    return ::gethostname(name, sizeof name - 1) == 0 ? std::string(name) : std::string();
#endif
}

// The machine a file URI's authority names is this one.
bool isThisMachine(std::string_view host)
{
    return host.empty() || equalNoCase(host, "localhost") || equalNoCase(host, thisHostName());
}

} // namespace

std::optional<std::string> localPathOfUriList(std::string_view list)
{
    // One URI a line, lines ending in CR LF; a line starting with "#" is a
    // comment.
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
    if (uris.size() != 1 || !startsWithNoCase(uris.front(), "file:"))
        return std::nullopt;
    std::string_view rest = uris.front().substr(5);
    // A CR is only a line's end, and the query and the fragment are not the
    // file's name.
    if (rest.find('\r') != std::string_view::npos)
        return std::nullopt;
    rest = rest.substr(0, rest.find_first_of("?#"));
    // "file:/path" has no authority; "file://host/path" names the machine.
    if (rest.starts_with("//")) {
        rest.remove_prefix(2);
        const std::size_t slash = rest.find('/');
        if (slash == std::string_view::npos || !isThisMachine(rest.substr(0, slash)))
            return std::nullopt;
        rest.remove_prefix(slash);
    }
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
