#include "DirectoryPath.h"
#include "DirectoryReader.h"
#include "Drive.h"
#include "DriveSources.h"
#include "FilePrefix.h"
#include "MountTable.h"

#include <climits>
#include <cstdlib>
#include <limits>
#include <map>
#include <string_view>
#include <sys/stat.h>

namespace lumetta {
namespace {

std::string realPath(const std::string &path)
{
    char resolved[PATH_MAX];
    return ::realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

// Device node -> label, from the links udev keeps.
std::map<std::string, std::string> labelsByDevice(const std::string &directory)
{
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

std::vector<Drive> listDrives(const DriveSources &sources)
{
    // All of it, however many mounts there are; an unreadable table is an
    // empty one.
    const Result<FilePrefix> table =
        readFilePrefix(sources.mountInfo, std::numeric_limits<std::size_t>::max());
    const std::string_view text =
        table.ok() ? std::string_view(table.value().bytes) : std::string_view();
    const std::map<std::string, std::string> labels = labelsByDevice(sources.labelDirectory);

    std::vector<Drive> drives;
    for (const Mount &m : pickableMounts(parseMountInfo(text))) {
        const std::string device =
            isWithin(m.source, sources.deviceDirectory) ? realPath(m.source) : m.source;
        const auto label = labels.find(device);
        drives.push_back({m.mountPoint, label == labels.end() ? std::string() : label->second});
    }
    if (drives.empty())
        drives.push_back({"/", {}});
    return drives;
}

std::vector<Drive> listDrives()
{
    return listDrives(DriveSources{});
}

std::vector<Drive> inspectDrives(std::vector<Drive> drives)
{
    // Containers bind single files such as /etc/hosts over the image.
    std::erase_if(drives, [](const Drive &d) { return !isDirectory(d.root); });
    return drives;
}

} // namespace lumetta
