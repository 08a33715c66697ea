#include "WindowsRegistry.h"

#include <windows.h>

namespace lumetta {
namespace {

// The predefined roots are 32-bit values sign-extended to a handle:
// 0x80000002 is HKEY_LOCAL_MACHINE only as 0xFFFFFFFF80000002 on 64 bits.
HKEY rootHandle(std::uint32_t root)
{
    return reinterpret_cast<HKEY>(
        static_cast<ULONG_PTR>(static_cast<LONG_PTR>(static_cast<std::int32_t>(root))));
}

HKEY handleOf(RegistryKey key)
{
    return reinterpret_cast<HKEY>(key);
}

} // namespace

long WindowsRegistry::openKey(std::uint32_t root, const std::string &subKey, std::uint32_t access,
                              RegistryKey &key)
{
    HKEY opened = nullptr;
    const LONG result = RegOpenKeyExA(rootHandle(root), subKey.c_str(), 0, access, &opened);
    if (result == ERROR_SUCCESS)
        key = reinterpret_cast<RegistryKey>(opened);
    return result;
}

long WindowsRegistry::queryValue(RegistryKey key, const std::string &valueName, std::uint32_t &type,
                                 unsigned char *data, std::uint32_t &dataSize)
{
    DWORD valueType = 0;
    DWORD size = dataSize;
    const LONG result =
        RegQueryValueExA(handleOf(key), valueName.c_str(), nullptr, &valueType, data, &size);
    type = valueType;
    dataSize = size;
    return result;
}

long WindowsRegistry::closeKey(RegistryKey key)
{
    return RegCloseKey(handleOf(key));
}

} // namespace lumetta
