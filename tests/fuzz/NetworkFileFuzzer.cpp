// Raw bytes as the providers' database or the countries' file, which the
// window and lumetta-convert read from other packages as untrusted input.
// The first byte picks the file; the rest is its content. A crash, a leak,
// a hang or a name that is empty is a finding.

#include "CountryFile.h"
#include "FuzzCheck.h"
#include "NetworkCode.h"
#include "ProviderFile.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

std::string scratchFile(const char *name, const std::uint8_t *data, std::size_t size)
{
    static const std::filesystem::path root = [] {
        const std::filesystem::path made = std::filesystem::temp_directory_path() /
                                           ("lumetta-fuzz-network-" + std::to_string(::getpid()));
        std::filesystem::create_directories(made);
        return made;
    }();
    const std::string path = (root / name).string();
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char *>(data), static_cast<std::streamsize>(size));
    check(file.good(), "cannot write the scratch file");
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    if (data[0] % 2 == 0) {
        const auto table =
            lumetta::readProviderFile(scratchFile("serviceproviders.xml", data + 1, size - 1));
        // The codes a seed's providers use: any name given must be one.
        if (table)
            for (const char *code : {"222 01", "262 03", "234 03", "722 10", "310 410", "1 1"})
                if (const auto parsed = lumetta::networkCodeOf(code))
                    for (const std::string &name : table->namesOf(*parsed))
                        check(!name.empty(), "a provider with an empty name");
    } else {
        const auto table =
            lumetta::readCountryFile(scratchFile("iso_3166-1.json", data + 1, size - 1));
        (void)table;
    }
    return 0;
}
