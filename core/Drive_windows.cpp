#include "Drive.h"

#include <windows.h>

namespace lumetta {

std::vector<Drive> listDrives()
{
    std::vector<Drive> drives;
    const DWORD mask = GetLogicalDrives();
    // A drive without a medium must not bring up the system's "insert a disk"
    // box while the list is being made.
    const UINT oldMode = SetErrorMode(SEM_FAILCRITICALERRORS);
    for (int i = 0; i < 26; ++i) {
        if (!(mask & (1u << i)))
            continue;
        const std::string root = std::string(1, static_cast<char>('A' + i)) + ":\\";
        char label[MAX_PATH + 1] = {};
        if (!GetVolumeInformationA(root.c_str(), label, sizeof label, nullptr, nullptr, nullptr,
                                   nullptr, 0))
            label[0] = '\0';
        drives.push_back({root, label});
    }
    SetErrorMode(oldMode);
    return drives;
}

} // namespace lumetta
