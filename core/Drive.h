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

    friend bool operator==(const Drive &, const Drive &) = default;
};

// The system's drives, in the order a drive list shows them, as the system
// lists them without asking any drive: one that does not answer cannot hold
// the list up.
std::vector<Drive> listDrives();

// What only the drives themselves tell, asked of each: the labels on Windows;
// elsewhere, mounts of single files rather than folders are left out. It
// waits as long as the slowest drive: call it away from the user interface.
std::vector<Drive> inspectDrives(std::vector<Drive> drives);

// The drive list's text for a drive: "c: [DATI]" on Windows, "/media/usb [DATI]"
// elsewhere; without a label, just the drive.
std::string driveCaption(const Drive &drive);

// The index of the drive that holds path: the one with the longest root that
// contains it; -1 when none does.
int driveIndexFor(const std::vector<Drive> &drives, std::string_view path);

} // namespace lumetta
