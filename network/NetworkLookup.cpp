#include "NetworkLookup.h"

namespace lumetta {

NetworkLookup::NetworkLookup(NetworkFiles files) : paths(std::move(files)) {}

const NetworkLookup &NetworkLookup::installed()
{
    static const NetworkLookup lookup;
    return lookup;
}

const NetworkTables &NetworkLookup::tables() const
{
    std::call_once(once, [this] { read = NetworkTables::read(paths); });
    return read;
}

bool NetworkLookup::namesAvailable() const
{
    return tables().providers.has_value();
}

std::optional<NetworkFacts> NetworkLookup::facts(std::string_view code) const
{
    const std::optional<NetworkCode> parsed = networkCodeOf(code);
    if (!parsed)
        return std::nullopt;
    NetworkFacts facts{*parsed};
    const NetworkTables &known = tables();
    if (!known.providers)
        return facts;
    facts.names = known.providers->namesOf(*parsed);
    for (std::string &country : known.providers->countriesOf(*parsed)) {
        std::optional<std::string> name =
            known.countries ? known.countries->nameOf(country) : std::nullopt;
        facts.countries.push_back(NetworkCountry{std::move(country), std::move(name)});
    }
    return facts;
}

} // namespace lumetta
