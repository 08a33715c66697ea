#include "CountryTable.h"

namespace lumetta {

void CountryTable::add(std::string code, std::string name)
{
    names.insert_or_assign(std::move(code), std::move(name));
}

std::optional<std::string> CountryTable::nameOf(std::string_view code) const
{
    const auto found = names.find(code);
    if (found == names.end())
        return std::nullopt;
    return found->second;
}

} // namespace lumetta
