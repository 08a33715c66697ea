#include "MountTable.h"

#include "Drive.h"
#include "HexDigit.h"

#include <algorithm>
#include <array>
#include <utility>

namespace lumetta {
namespace {

bool isOctal(char c)
{
    return c >= '0' && c <= '7';
}

std::string unescapeOctal(std::string_view field)
{
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size() && isOctal(field[i + 1]) &&
            isOctal(field[i + 2]) && isOctal(field[i + 3])) {
            out += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 +
                                     (field[i + 3] - '0'));
            i += 3;
        } else {
            out += field[i];
        }
    }
    return out;
}

std::vector<std::string_view> fieldsOf(std::string_view line)
{
    std::vector<std::string_view> fields;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ')
            ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ')
            ++i;
        if (i > start)
            fields.push_back(line.substr(start, i - start));
    }
    return fields;
}

constexpr std::array<std::string_view, 27> kPseudoFileSystems{
    "autofs",   "binfmt_misc", "bpf",      "cgroup",  "cgroup2",    "configfs",    "debugfs",
    "devpts",   "devtmpfs",    "efivarfs", "fusectl", "hugetlbfs",  "mqueue",      "nsfs",
    "overlay",  "proc",        "pstore",   "ramfs",   "rpc_pipefs", "securityfs",  "selinuxfs",
    "squashfs", "sysfs",       "tmpfs",    "tracefs", "nfsd",       "fuse.portal",
};

// Helpers of desktops and containers that mount themselves as FUSE file
// systems; a user never browses them as a drive.
constexpr std::array<std::string_view, 4> kInternalFuse{
    "fuse.gvfsd-fuse",
    "fuse.lxcfs",
    "fuse.snapfuse",
    "fuse.doc",
};

// Trees where only the system mounts things.
constexpr std::array<std::string_view, 6> kSystemTrees{
    "/proc", "/sys", "/dev", "/run", "/snap", "/var/lib/docker",
};

bool under(std::string_view path, std::string_view tree)
{
    return path.substr(0, tree.size()) == tree &&
           (path.size() == tree.size() || path[tree.size()] == '/');
}

bool isPickable(const Mount &m)
{
    if (m.mountPoint == "/")
        return true;
    const auto listed = [&](const auto &list) {
        return std::find(list.begin(), list.end(), m.fileSystemType) != list.end();
    };
    if (listed(kPseudoFileSystems) || listed(kInternalFuse))
        return false;
    // Removable media are mounted below /run/media on some systems.
    if (under(m.mountPoint, "/run/media"))
        return true;
    return std::none_of(kSystemTrees.begin(), kSystemTrees.end(),
                        [&](std::string_view tree) { return under(m.mountPoint, tree); });
}

} // namespace

std::vector<Mount> parseMountInfo(std::string_view text)
{
    std::vector<Mount> mounts;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);

        // id parent major:minor root mount-point options [optional...] - type source options
        const std::vector<std::string_view> fields = fieldsOf(line);
        const auto dash = std::find(fields.begin(), fields.end(), "-");
        if (fields.size() < 6 || dash - fields.begin() < 6 || fields.end() - dash < 3)
            continue;
        mounts.push_back(
            {unescapeOctal(fields[4]), unescapeOctal(*(dash + 1)), unescapeOctal(*(dash + 2))});
    }
    return mounts;
}

std::vector<Mount> pickableMounts(const std::vector<Mount> &mounts)
{
    std::vector<Mount> picked;
    for (const Mount &m : mounts) {
        // A later mount on the same point hides the earlier one.
        std::erase_if(picked, [&](const Mount &p) { return p.mountPoint == m.mountPoint; });
        if (isPickable(m))
            picked.push_back(m);
    }
    std::stable_sort(picked.begin(), picked.end(), [](const Mount &a, const Mount &b) {
        if ((a.mountPoint == "/") != (b.mountPoint == "/"))
            return a.mountPoint == "/";
        return a.mountPoint < b.mountPoint;
    });
    return picked;
}

std::string mountPointOf(std::string_view mountInfo, std::string_view path)
{
    // On a POSIX system a drive's root is a mount point.
    std::vector<Drive> points;
    for (Mount &m : parseMountInfo(mountInfo))
        points.push_back({std::move(m.mountPoint), {}});
    const int holder = driveIndexFor(points, path);
    return holder < 0 ? std::string() : points[static_cast<std::size_t>(holder)].root;
}

std::string unescapeLabel(std::string_view name)
{
    std::string out;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '\\' && i + 3 < name.size() && name[i + 1] == 'x' &&
            hexDigitValue(name[i + 2]) >= 0 && hexDigitValue(name[i + 3]) >= 0) {
            out += static_cast<char>(hexDigitValue(name[i + 2]) * 16 + hexDigitValue(name[i + 3]));
            i += 3;
        } else {
            out += name[i];
        }
    }
    return out;
}

} // namespace lumetta
