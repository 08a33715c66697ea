#include "CountryFile.h"
#include "NetworkTables.h"
#include "ProviderFile.h"

namespace lumetta {

NetworkTables NetworkTables::read(const NetworkFiles &files)
{
    NetworkTables tables{readProviderFile(files.serviceProviders), std::nullopt};
    // The countries are needed only for a code that has names.
    if (tables.providers)
        tables.countries = readCountryFile(files.countries);
    return tables;
}

} // namespace lumetta
