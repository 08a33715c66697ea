#include "WindowsFileProbe.h"

#include <windows.h>

namespace lumetta {

// The attributes of the one name asked for: unlike a directory listing, this
// takes no wildcards, so "*" in a registry value cannot match some other file.
bool WindowsFileProbe::exists(const std::string &path)
{
    if (path.find('\0') != std::string::npos)
        return false;
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

} // namespace lumetta
