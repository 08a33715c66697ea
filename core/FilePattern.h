#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lumetta {

// ";"-separated wildcard patterns, where "*" stands for any run of characters
// and "?" for one. Letters compare without regard to ASCII case, as file
// names do on the system the patterns come from. Taken apart once, for a
// folder's worth of names.
class FilePattern
{
public:
    explicit FilePattern(std::string_view patterns);

    bool matches(std::string_view name) const;

private:
    // The folded tails of the "*" and literal-tail patterns file lists are
    // filtered with, compared at the end of a name with no back-tracking.
    std::vector<std::string> tails;
    std::vector<std::string> others;
};

// One name against patterns taken apart for it alone.
bool matchesPattern(std::string_view name, std::string_view patterns);

} // namespace lumetta
