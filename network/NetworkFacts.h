#pragma once

#include "NetworkCode.h"
#include "NetworkCountry.h"

#include <string>
#include <vector>

namespace lumetta {

// What the installed databases say of a network code. Without them, or for
// a code they do not list, the code alone.
struct NetworkFacts
{
    NetworkCode code;
    // The providers that use it, the primary one first.
    std::vector<std::string> names = {};
    std::vector<NetworkCountry> countries = {};

    // "TIM (anche CoopVoce, Tiscali)"; empty without names.
    std::string namesText() const;
    // "Guernsey, Jersey, Isola di Man"; empty without countries.
    std::string countriesText() const;
};

} // namespace lumetta
