#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lumetta {

// A place a person picks to browse from: a drive letter's root on Windows, a
// mounted file system elsewhere.
struct Drive
{
    // "C:\" or a mount point such as "/" or "/media/usb".
    std::string root;
    // The volume's label, empty when it has none.
    std::string label;
};

// The system's drives, in the order a drive list shows them.
std::vector<Drive> listDrives();

// The drive list's text for a drive: "c: [DATI]" on Windows, "/media/usb [DATI]"
// elsewhere; without a label, just the drive.
std::string driveCaption(const Drive &drive);

// The index of the drive that holds path: the one with the longest root that
// contains it; -1 when none does.
int driveIndexFor(const std::vector<Drive> &drives, std::string_view path);

} // namespace lumetta
