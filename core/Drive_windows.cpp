#include "Drive.h"

#include <windows.h>

namespace lumetta {

std::vector<Drive> listDrives()
{
    std::vector<Drive> drives;
    const DWORD mask = GetLogicalDrives();
    for (int i = 0; i < 26; ++i) {
        if (mask & (1u << i))
            drives.push_back({std::string(1, static_cast<char>('A' + i)) + ":\\", {}});
    }
    return drives;
}

std::vector<Drive> inspectDrives(std::vector<Drive> drives)
{
    // A drive without a medium must not bring up the system's "insert a disk"
    // box while the labels are read.
    const UINT oldMode = SetErrorMode(SEM_FAILCRITICALERRORS);
    for (Drive &drive : drives) {
        char label[MAX_PATH + 1] = {};
        if (!GetVolumeInformationA(drive.root.c_str(), label, sizeof label, nullptr, nullptr,
                                   nullptr, nullptr, 0))
            label[0] = '\0';
        drive.label = label;
    }
    SetErrorMode(oldMode);
    return drives;
}

} // namespace lumetta
