#include "ProviderTable.h"

#include <algorithm>

namespace lumetta {
namespace {

void addOnce(std::vector<std::string> &list, const std::string &item)
{
    if (std::find(list.begin(), list.end(), item) == list.end())
        list.push_back(item);
}

} // namespace

void ProviderTable::add(NetworkCode code, std::string country, std::string name, bool primary)
{
    providers[code].push_back(Provider{std::move(country), std::move(name), primary});
}

std::vector<std::string> ProviderTable::namesOf(NetworkCode code) const
{
    std::vector<std::string> names;
    const auto found = providers.find(code);
    if (found == providers.end())
        return names;
    for (const bool primary : {true, false})
        for (const Provider &provider : found->second)
            if (provider.primary == primary)
                addOnce(names, provider.name);
    return names;
}

std::vector<std::string> ProviderTable::countriesOf(NetworkCode code) const
{
    std::vector<std::string> countries;
    const auto found = providers.find(code);
    if (found != providers.end())
        for (const Provider &provider : found->second)
            addOnce(countries, provider.country);
    return countries;
}

} // namespace lumetta
