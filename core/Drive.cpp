#include "Drive.h"

#include "AsciiFold.h"
#include "DirectoryPath.h"

namespace lumetta {

std::string driveCaption(const Drive &drive)
{
    std::string caption = drive.root;
#ifdef _WIN32
    // "C:\" shows as "c:", as drive lists always have.
    if (caption.size() >= 2 && caption[1] == ':') {
        caption.resize(2);
        caption[0] = asciiFolded(caption[0]);
    }
#endif
    if (!drive.label.empty())
        caption += " [" + drive.label + "]";
    return caption;
}

int driveIndexFor(const std::vector<Drive> &drives, std::string_view path)
{
    int best = -1;
    for (std::size_t i = 0; i < drives.size(); ++i) {
        if (isWithin(path, drives[i].root) &&
            (best < 0 ||
             drives[i].root.size() > drives[static_cast<std::size_t>(best)].root.size()))
            best = static_cast<int>(i);
    }
    return best;
}

} // namespace lumetta
