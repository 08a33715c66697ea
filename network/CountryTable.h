#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace lumetta {

// Countries' names by their ISO 3166-1 two-letter codes, in lower case as
// the service providers' database writes them.
class CountryTable
{
public:
    void add(std::string code, std::string name);

    // Nothing for a code the table does not hold.
    std::optional<std::string> nameOf(std::string_view code) const;

    bool empty() const { return names.empty(); }

private:
    std::map<std::string, std::string, std::less<>> names;
};

} // namespace lumetta
