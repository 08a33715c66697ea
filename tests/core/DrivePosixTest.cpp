// The drive list of a POSIX system, read from a mount table, label links and
// mount points that the test makes.

#include "Drive.h"
#include "DriveSources.h"
#include "TempDirectory.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using lumetta::Drive;

namespace {

struct PosixDrives : ::testing::Test
{
    PosixDrives()
    {
        dir.makeDirectory("dev/mapper");
        dir.makeDirectory("by-label");
        dir.makeDirectory("elsewhere");
        for (const char *node : {"dev/sda1", "dev/sdb1", "dev/dm-0"})
            dir.write(node);
        fs::create_symlink("../dm-0", dir.path() / "dev/mapper/root");
        fs::create_symlink("../dev/dm-0", dir.path() / "by-label/ROOT");
        fs::create_symlink("../dev/sdb1", dir.path() / "by-label/My\\x20Disk");
        fs::create_symlink("../dev/sdc9", dir.path() / "by-label/UNPLUGGED");
        fs::create_symlink("../dev/sdb1", dir.path() / "elsewhere/alias");
    }

    lumetta::DriveSources sources() const
    {
        return {(dir.path() / "mountinfo").string(), (dir.path() / "by-label").string(),
                (dir.path() / "dev").string()};
    }

    void mountTable(const std::string &lines) { dir.write("mountinfo", lines); }

    // One mountinfo line for a mount of source on point.
    std::string mountLine(const std::string &point, const std::string &type,
                          const std::string &source) const
    {
        return "40 1 8:1 / " + point + " rw,relatime shared:1 - " + type + " " + source + " rw\n";
    }
    std::string device(const char *name) const { return (dir.path() / "dev" / name).string(); }

    TempDirectory dir;
};

} // namespace

namespace lumetta {

void PrintTo(const Drive &d, std::ostream *out)
{
    *out << "{" << d.root << ", " << d.label << "}";
}

} // namespace lumetta

TEST_F(PosixDrives, LabelsComeFromTheLinksToTheMountedDevice)
{
    mountTable(mountLine("/", "ext4", device("mapper/root")) +
               mountLine("/boot", "ext4", device("sda1")) +
               mountLine("/media/usb", "vfat", device("sdb1")) +
               mountLine("/mnt/share", "nfs4", "server:/export") +
               // A source outside the device folder is a name, never a path
               // to follow, even where it names a link to a labelled device.
               mountLine("/srv", "ext4", (dir.path() / "elsewhere/alias").string()) +
               mountLine("/proc", "proc", "proc"));

    EXPECT_EQ(lumetta::listDrives(sources()), (std::vector<Drive>{{"/", "ROOT"},
                                                                  {"/boot", ""},
                                                                  {"/media/usb", "My Disk"},
                                                                  {"/mnt/share", ""},
                                                                  {"/srv", ""}}));
}

TEST_F(PosixDrives, TheRootAloneWhenTheTableOffersNone)
{
    const std::vector<Drive> root = {{"/", ""}};
    EXPECT_EQ(lumetta::listDrives(sources()), root) << "no table at all";
    mountTable(mountLine("/proc", "proc", "proc") + mountLine("/sys", "sysfs", "sysfs"));
    EXPECT_EQ(lumetta::listDrives(sources()), root) << "only pseudo file systems";
}

TEST_F(PosixDrives, InspectingLeavesOutMountsThatAreNotFolders)
{
    const fs::path folder = dir.makeDirectory("mnt/folder");
    const fs::path hosts = dir.write("mnt/hosts", "127.0.0.1 localhost\n");
    fs::create_symlink(folder, dir.path() / "mnt/to-folder");
    fs::create_symlink(hosts, dir.path() / "mnt/to-hosts");
    const auto at = [&](const char *name) { return (dir.path() / "mnt" / name).string(); };

    EXPECT_EQ(lumetta::inspectDrives({{at("folder"), "DATI"},
                                      {at("hosts"), ""},
                                      {at("to-folder"), ""},
                                      {at("to-hosts"), ""},
                                      {at("missing"), ""}}),
              (std::vector<Drive>{{at("folder"), "DATI"}, {at("to-folder"), ""}}));
}
