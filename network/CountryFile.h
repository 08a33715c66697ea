#pragma once

#include "CountryTable.h"

#include <optional>
#include <string>

namespace lumetta {

// iso-codes' iso_3166-1.json: each country's common name where it has one,
// else its name, in the user's language through iso-codes' own catalogue.
// Nothing when the file cannot be read whole or is not that JSON.
std::optional<CountryTable> readCountryFile(const std::string &path);

} // namespace lumetta
