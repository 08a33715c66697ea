#pragma once

#include "CountryTable.h"
#include "NetworkFiles.h"
#include "ProviderTable.h"

#include <optional>

namespace lumetta {

// The two databases as read; nothing for one that could not be.
struct NetworkTables
{
    std::optional<ProviderTable> providers;
    std::optional<CountryTable> countries;

    // Both files, each as its reader takes it; on Windows, neither.
    static NetworkTables read(const NetworkFiles &files);
};

} // namespace lumetta
