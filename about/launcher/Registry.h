#pragma once

#include <cstdint>
#include <string>

namespace lumetta {

using RegistryKey = std::uintptr_t;

// Windows error codes as the registry calls return them.
inline constexpr long kErrorSuccess = 0;
inline constexpr long kErrorFileNotFound = 2;
inline constexpr long kErrorAccessDenied = 5;
inline constexpr long kErrorInvalidHandle = 6;
inline constexpr long kErrorMoreData = 234;

// Registry value types.
inline constexpr std::uint32_t kRegSz = 1;
inline constexpr std::uint32_t kRegBinary = 3;
inline constexpr std::uint32_t kRegDword = 4;

// The three registry calls of advapi32, so that the launcher can run against
// the real registry on Windows and an in-memory one elsewhere.
class Registry
{
public:
    virtual ~Registry() = default;

    // Opens subKey below root with the given access mask.
    virtual long openKey(std::uint32_t root, const std::string &subKey, std::uint32_t access,
                         RegistryKey &key) = 0;
    // Fills at most dataSize bytes of data and sets dataSize to the value's
    // size; a value larger than the buffer fails with kErrorMoreData.
    virtual long queryValue(RegistryKey key, const std::string &valueName, std::uint32_t &type,
                            unsigned char *data, std::uint32_t &dataSize) = 0;
    virtual long closeKey(RegistryKey key) = 0;
};

} // namespace lumetta
