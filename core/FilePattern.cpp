#include "FilePattern.h"

#include <algorithm>
#include <cstddef>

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

// "*" and a literal tail, as file lists are filtered: the tail compared at
// the end of the name, with none of the general match's back-tracking.
bool isSuffixPattern(std::string_view pattern)
{
    return pattern.size() > 1 && pattern[0] == '*' &&
           pattern.find_first_of("*?", 1) == std::string_view::npos;
}

bool endsWithFolded(std::string_view name, std::string_view tail)
{
    if (name.size() < tail.size())
        return false;
    const std::string_view end = name.substr(name.size() - tail.size());
    for (std::size_t i = 0; i < tail.size(); ++i)
        if (folded(end[i]) != folded(tail[i]))
            return false;
    return true;
}

bool matchesOneOf(std::string_view name, std::string_view pattern)
{
    if (isSuffixPattern(pattern))
        return endsWithFolded(name, pattern.substr(1));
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
    const auto mismatch = std::mismatch(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return folded(x) == folded(y); });
    if (mismatch.first != a.end() && mismatch.second != b.end())
        return static_cast<unsigned char>(folded(*mismatch.first)) <
               static_cast<unsigned char>(folded(*mismatch.second));
    if (a.size() != b.size())
        return a.size() < b.size();
    return a < b;
}

} // namespace lumetta
