#include "Placeholders.h"

namespace lumetta {

std::string fillPlaceholders(std::string_view pattern,
                             std::initializer_list<std::string_view> values)
{
    std::string filled;
    filled.reserve(pattern.size() + 32);
    std::size_t at = 0;
    while (at < pattern.size()) {
        const std::size_t percent = pattern.find('%', at);
        if (percent == std::string_view::npos) {
            filled.append(pattern.substr(at));
            break;
        }
        filled.append(pattern.substr(at, percent - at));
        if (percent + 1 < pattern.size() && pattern[percent + 1] == '%') {
            filled.push_back('%');
            at = percent + 2;
            continue;
        }
        std::size_t digits = percent + 1;
        std::size_t number = 0;
        while (digits < pattern.size() && pattern[digits] >= '0' && pattern[digits] <= '9' &&
               number <= values.size())
            number = number * 10 + static_cast<std::size_t>(pattern[digits++] - '0');
        const bool placeholder = digits > percent + 1 && digits + 1 < pattern.size() &&
                                 pattern[digits] == '$' &&
                                 (pattern[digits + 1] == 's' || pattern[digits + 1] == 'd') &&
                                 number >= 1 && number <= values.size();
        if (!placeholder) {
            filled.push_back('%');
            at = percent + 1;
            continue;
        }
        filled.append(values.begin()[number - 1]);
        at = digits + 2;
    }
    return filled;
}

} // namespace lumetta
