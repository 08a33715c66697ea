#pragma once

#include "NetworkFacts.h"
#include "NetworkFiles.h"
#include "NetworkTables.h"

#include <mutex>
#include <optional>
#include <string_view>

namespace lumetta {

// Network codes to their providers' names and countries, from the installed
// databases, read once, when a name is first asked for: nothing that shows
// no name pays for them. Thread-safe.
class NetworkLookup
{
public:
    explicit NetworkLookup(NetworkFiles files = NetworkFiles::installed());
    NetworkLookup(const NetworkLookup &) = delete;
    NetworkLookup &operator=(const NetworkLookup &) = delete;

    // The process's one look-up of the installed files.
    static const NetworkLookup &installed();

    // Of "MCC MNC" as a logo gives it ("722 10" and "722 010" alike):
    // without the databases, or for a code they do not list, the code with
    // no name. Nothing for a text that is no code.
    std::optional<NetworkFacts> facts(std::string_view code) const;

    // Whether the providers' database could be read; reads it if not yet.
    bool namesAvailable() const;

    const NetworkFiles &files() const { return paths; }

private:
    const NetworkTables &tables() const;

    NetworkFiles paths;
    mutable std::once_flag once;
    mutable NetworkTables read;
};

} // namespace lumetta
