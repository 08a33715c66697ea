#pragma once

#include <string>

namespace lumetta {

// Where the look-up of network codes finds its two databases.
struct NetworkFiles
{
    // mobile-broadband-provider-info's serviceproviders.xml.
    std::string serviceProviders;
    // iso-codes' iso_3166-1.json.
    std::string countries;

    // Where the packages install them; none on Windows, which has neither.
    static NetworkFiles installed();
};

} // namespace lumetta
