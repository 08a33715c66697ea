#include "EmptyRegistry.h"

namespace lumetta {

long EmptyRegistry::openKey(std::uint32_t, const std::string &, std::uint32_t, RegistryKey &)
{
    return kErrorFileNotFound;
}

long EmptyRegistry::queryValue(RegistryKey, const std::string &, std::uint32_t &, unsigned char *,
                               std::uint32_t &)
{
    return kErrorInvalidHandle;
}

long EmptyRegistry::closeKey(RegistryKey)
{
    return kErrorInvalidHandle;
}

} // namespace lumetta
