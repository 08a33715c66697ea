#include "DirectoryPath.h"
#include "DirectoryReader.h"
#include "Drive.h"
#include "MountTable.h"

#include <climits>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <sys/stat.h>

namespace lumetta {
namespace {

std::string realPath(const std::string &path)
{
    char resolved[PATH_MAX];
    return ::realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

// Device node -> label, from the links udev keeps in /dev/disk/by-label.
std::map<std::string, std::string> labelsByDevice()
{
    const std::string directory = "/dev/disk/by-label";
    std::map<std::string, std::string> labels;
    DirectoryReader reader(directory);
    DirectoryEntry entry;
    while (reader.next(entry))
        labels[realPath(joinPath(directory, entry.name))] = unescapeLabel(entry.name);
    return labels;
}

bool isDirectory(const std::string &path)
{
    struct stat info = {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

} // namespace

std::vector<Drive> listDrives()
{
    std::ifstream file("/proc/self/mountinfo");
    std::stringstream text;
    text << file.rdbuf();
    const std::map<std::string, std::string> labels = labelsByDevice();

    std::vector<Drive> drives;
    for (const Mount &m : pickableMounts(parseMountInfo(text.str()))) {
        // Containers bind single files such as /etc/hosts over the image.
        if (!isDirectory(m.mountPoint))
            continue;
        const auto label = labels.find(realPath(m.source));
        drives.push_back({m.mountPoint, label == labels.end() ? std::string() : label->second});
    }
    if (drives.empty())
        drives.push_back({"/", {}});
    return drives;
}

} // namespace lumetta
