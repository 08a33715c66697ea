#pragma once

#include <optional>
#include <string>

namespace lumetta {

// A country a network code is listed under.
struct NetworkCountry
{
    // ISO 3166-1, two letters in lower case, as the database writes it.
    std::string code;
    // In the user's language; nothing where iso-codes does not hold the
    // code (Kosovo's "xk") or is not installed.
    std::optional<std::string> name;

    // The name, else the code.
    const std::string &shown() const { return name ? *name : code; }
};

} // namespace lumetta
