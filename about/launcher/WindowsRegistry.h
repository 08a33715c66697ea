#pragma once

#include "Registry.h"

namespace lumetta {

// The system registry, through RegOpenKeyExA, RegQueryValueExA and RegCloseKey.
class WindowsRegistry : public Registry
{
public:
    long openKey(std::uint32_t root, const std::string &subKey, std::uint32_t access,
                 RegistryKey &key) override;
    long queryValue(RegistryKey key, const std::string &valueName, std::uint32_t &type,
                    unsigned char *data, std::uint32_t &dataSize) override;
    long closeKey(RegistryKey key) override;
};

} // namespace lumetta
