#include "FilePattern.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <optional>

namespace lumetta {
namespace {

char folded(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool matchesOne(std::string_view name, std::string_view pattern)
{
    std::size_t n = 0, p = 0;
    // Where the last "*" was and how much of the name it has taken, to go
    // back to when a later literal fails.
    std::size_t starAt = std::string_view::npos, starTook = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starAt = p++;
            starTook = n;
        } else if (p < pattern.size() &&
                   (pattern[p] == '?' || folded(pattern[p]) == folded(name[n]))) {
            ++p;
            ++n;
        } else if (starAt != std::string_view::npos) {
            p = starAt + 1;
            n = ++starTook;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

// "*" and a literal tail, as file lists are filtered, is compared at the end
// of the name with none of the general match's back-tracking, in one pass
// that also finds out whether the tail is literal. Empty when the pattern is
// not of that kind or the name is too short to tell.
std::optional<bool> matchesSuffix(std::string_view name, std::string_view pattern)
{
    if (pattern.size() < 2 || pattern[0] != '*' || name.size() < pattern.size() - 1)
        return std::nullopt;
    const char *end = name.data() + name.size() - (pattern.size() - 1);
    bool same = true;
    for (std::size_t i = 1; i < pattern.size(); ++i) {
        const char p = pattern[i];
        if (p == '*' || p == '?')
            return std::nullopt;
        same = same && folded(p) == folded(end[i - 1]);
    }
    return same;
}

bool matchesOneOf(std::string_view name, std::string_view pattern)
{
    if (const std::optional<bool> suffix = matchesSuffix(name, pattern))
        return *suffix;
    return matchesOne(name, pattern);
}

} // namespace

bool matchesPattern(std::string_view name, std::string_view patterns)
{
    while (true) {
        const std::size_t end = patterns.find(';');
        const std::string_view one = patterns.substr(0, end);
        if (!one.empty() && matchesOneOf(name, one))
            return true;
        if (end == std::string_view::npos)
            return false;
        patterns.remove_prefix(end + 1);
    }
}

bool nameLess(std::string_view a, std::string_view b)
{
    // The names of one folder often share a long start ("file000123"):
    // equal bytes are equal folded, so they are passed over eight at a time,
    // and only where the bytes differ is the case folded.
    const std::size_t common = std::min(a.size(), b.size());
    std::size_t i = 0;
    while (i < common) {
        while (i + 8 <= common && std::memcmp(a.data() + i, b.data() + i, 8) == 0)
            i += 8;
        while (i < common && a[i] == b[i])
            ++i;
        if (i == common)
            break;
        const char x = folded(a[i]);
        const char y = folded(b[i]);
        if (x != y)
            return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
        ++i;
    }
    if (a.size() != b.size())
        return a.size() < b.size();
    return a < b;
}

} // namespace lumetta
