#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// The user's language's calls, giving the Italian texts as they are until
// its catalogue is linked in.

namespace lumetta {

inline const char *text(const char *italian)
{
    return italian;
}

inline const char *textPlural(const char *sg, const char *pl, unsigned long n)
{
    return n == 1 ? sg : pl;
}

// "%1$s", "%2$s"... filled from values.
inline std::string sentence(const char *italian, std::initializer_list<std::string_view> values)
{
    std::string filled;
    for (const char *at = italian; *at != '\0'; ++at) {
        if (at[0] == '%' && at[1] >= '1' && at[1] <= '9' && at[2] == '$' && at[3] == 's') {
            const auto index = static_cast<std::size_t>(at[1] - '1');
            if (index < values.size())
                filled += values.begin()[index];
            at += 3;
            continue;
        }
        filled += *at;
    }
    return filled;
}

inline std::string sentencePlural(const char *sg, const char *pl, unsigned long n,
                                  std::initializer_list<std::string_view> values)
{
    return sentence(textPlural(sg, pl, n), values);
}

} // namespace lumetta
