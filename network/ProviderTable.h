#pragma once

#include "NetworkCode.h"

#include <map>
#include <string>
#include <vector>

namespace lumetta {

// The providers of each network code, as the service providers' database
// lists them under their countries.
class ProviderTable
{
public:
    // In the database's order.
    void add(NetworkCode code, std::string country, std::string name, bool primary);

    // The one marked primary first, then the others in the database's
    // order; each name once.
    std::vector<std::string> namesOf(NetworkCode code) const;
    // The countries' ISO 3166-1 codes in lower case, in the database's
    // order; each once.
    std::vector<std::string> countriesOf(NetworkCode code) const;

    bool empty() const { return providers.empty(); }

private:
    struct Provider
    {
        std::string country;
        std::string name;
        bool primary;
    };

    std::map<NetworkCode, std::vector<Provider>> providers;
};

} // namespace lumetta
