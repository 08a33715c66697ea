#include "FilePattern.h"

#include "AsciiFold.h"

#include <algorithm>
#include <cstddef>

namespace lumetta {
namespace {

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
                   (pattern[p] == '?' || asciiFolded(pattern[p]) == asciiFolded(name[n]))) {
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

bool hasLiteralTail(std::string_view pattern)
{
    return pattern.size() >= 2 && pattern[0] == '*' &&
           pattern.find_first_of("*?", 1) == std::string_view::npos;
}

bool endsWithFolded(std::string_view name, const std::string &tail)
{
    if (name.size() < tail.size())
        return false;
    const char *end = name.data() + name.size() - tail.size();
    for (std::size_t i = 0; i < tail.size(); ++i)
        if (asciiFolded(end[i]) != tail[i])
            return false;
    return true;
}

} // namespace

FilePattern::FilePattern(std::string_view patterns)
{
    while (true) {
        const std::size_t end = patterns.find(';');
        const std::string_view one = patterns.substr(0, end);
        if (hasLiteralTail(one)) {
            std::string tail(one.substr(1));
            std::transform(tail.begin(), tail.end(), tail.begin(), asciiFolded);
            tails.push_back(std::move(tail));
        } else if (!one.empty()) {
            others.emplace_back(one);
        }
        if (end == std::string_view::npos)
            break;
        patterns.remove_prefix(end + 1);
    }
}

bool FilePattern::matches(std::string_view name) const
{
    return std::any_of(tails.begin(), tails.end(),
                       [&](const std::string &tail) { return endsWithFolded(name, tail); }) ||
           std::any_of(others.begin(), others.end(),
                       [&](const std::string &pattern) { return matchesOne(name, pattern); });
}

bool matchesPattern(std::string_view name, std::string_view patterns)
{
    return FilePattern(patterns).matches(name);
}

} // namespace lumetta
