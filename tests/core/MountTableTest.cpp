#include "MountTable.h"

#include "Drive.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using lumetta::Mount;
using lumetta::parseMountInfo;
using lumetta::pickableMounts;

namespace {

std::vector<std::string> mountPoints(const std::vector<Mount> &mounts)
{
    std::vector<std::string> points;
    for (const Mount &m : mounts)
        points.push_back(m.mountPoint);
    return points;
}

// A desktop with a USB key and a container runtime, and a container's own view.
constexpr const char *kDesktop =
    "22 28 0:21 / /proc rw,relatime shared:12 - proc proc rw\n"
    "23 28 0:22 / /sys rw,relatime shared:2 - sysfs sysfs rw\n"
    "24 28 0:6 / /dev rw,relatime shared:8 - devtmpfs udev rw,size=8g\n"
    "25 24 0:24 / /dev/shm rw - tmpfs tmpfs rw\n"
    "28 1 8:2 / / rw,relatime shared:1 - ext4 /dev/sda2 rw\n"
    "29 28 8:1 / /boot/efi rw shared:3 - vfat /dev/sda1 rw\n"
    "30 28 8:3 / /home rw shared:4 - ext4 /dev/sda3 rw\n"
    "31 23 0:30 / /sys/fs/cgroup rw - cgroup2 cgroup2 rw\n"
    "32 28 0:31 / /run rw - tmpfs tmpfs rw\n"
    "33 32 0:50 / /run/user/1000/gvfs rw - fuse.gvfsd-fuse gvfsd-fuse rw\n"
    "34 32 8:17 / /run/media/ann/KEY rw - vfat /dev/sdb1 rw\n"
    "35 28 8:33 / /media/ann/My\\040Disk rw - exfat /dev/sdc1 rw\n"
    "36 28 7:0 / /snap/core/123 ro - squashfs /dev/loop0 ro\n"
    "37 28 0:60 / /var/lib/docker/overlay2/abc/merged rw - overlay overlay rw\n"
    "38 28 0:61 / /tmp rw - tmpfs tmpfs rw\n"
    "39 28 0:62 / /mnt/share rw - nfs4 server:/export rw\n"
    "40 28 0:63 / /mnt/remote rw - fuse.sshfs ann@host: rw\n"
    "41 28 0:64 / /proc/sys/fs/binfmt_misc rw - binfmt_misc binfmt_misc rw\n"
    "garbage line\n"
    "42 30 8:3 / /home rw shared:5 - btrfs /dev/sdd1 rw\n";

constexpr const char *kContainer =
    "600 500 0:50 / / rw,relatime - overlay overlay rw,lowerdir=/l,upperdir=/u\n"
    "601 600 0:52 / /proc rw - proc proc rw\n"
    "602 600 254:0 /data/hosts /etc/hosts rw - ext4 /dev/vda rw\n"
    "603 600 254:0 /work /work rw - ext4 /dev/vda rw\n";

} // namespace

TEST(MountTable, ParsesTheFieldsAroundTheOptionalOnes)
{
    const std::vector<Mount> mounts = parseMountInfo(kDesktop);
    ASSERT_EQ(mounts.size(), 19u) << "the malformed line is skipped";
    EXPECT_EQ(mounts[4].mountPoint, "/");
    EXPECT_EQ(mounts[4].fileSystemType, "ext4");
    EXPECT_EQ(mounts[4].source, "/dev/sda2");
    EXPECT_EQ(mounts[11].mountPoint, "/media/ann/My Disk");
    EXPECT_EQ(mounts[16].source, "ann@host:");
    EXPECT_EQ(parseMountInfo("1 2 3:4 / /a\\134b\\011c rw - ext4 /dev/x rw")[0].mountPoint,
              "/a\\b\tc");
}

TEST(MountTable, KeepsTheFileSystemsAPersonWouldPick)
{
    EXPECT_EQ(mountPoints(pickableMounts(parseMountInfo(kDesktop))),
              (std::vector<std::string>{"/", "/boot/efi", "/home", "/media/ann/My Disk",
                                        "/mnt/remote", "/mnt/share", "/run/media/ann/KEY"}));
    const std::vector<Mount> home = pickableMounts(parseMountInfo(kDesktop));
    EXPECT_EQ(home[2].fileSystemType, "btrfs") << "the later mount on /home hides the first";

    EXPECT_EQ(mountPoints(pickableMounts(parseMountInfo(kContainer))),
              (std::vector<std::string>{"/", "/etc/hosts", "/work"}))
        << "an overlay root is still the root; file binds are left to the directory check";
}

TEST(MountTable, APathIsOnTheDeepestMountThatHoldsItByNameWhateverItsKind)
{
    // None of these mount points exists here: only the table is read.
    struct Case
    {
        std::string path;
        std::string mountPoint;
    };
    for (const Case &c : {
             Case{"/", "/"},
             Case{"/etc/fstab", "/"},
             Case{"/home/ann/a.nol", "/home"},
             Case{"/homes/a.nol", "/"},
             Case{"/tmp/logos/a.nol", "/tmp"},
             Case{"/run/user/1000/gvfs/smb/a.nol", "/run/user/1000/gvfs"},
             Case{"/run/user/1000/a.nol", "/run"},
             Case{"/media/ann/My Disk/DCIM", "/media/ann/My Disk"},
             Case{"/media/ann/My", "/"},
             Case{"/mnt/remote", "/mnt/remote"},
             Case{"logos/a.nol", ""},
         })
        EXPECT_EQ(lumetta::mountPointOf(kDesktop, c.path), c.mountPoint) << c.path;
    EXPECT_EQ(lumetta::mountPointOf("", "/etc"), "") << "an unreadable table holds nothing";
}

TEST(MountTable, UndoesTheEscapesOfLabels)
{
    EXPECT_EQ(lumetta::unescapeLabel("My\\x20Disk"), "My Disk");
    EXPECT_EQ(lumetta::unescapeLabel("A\\x2fB\\x5c"), "A/B\\");
    EXPECT_EQ(lumetta::unescapeLabel("odd\\x2"), "odd\\x2");
    EXPECT_EQ(lumetta::unescapeLabel("\\xzz"), "\\xzz");
}

TEST(DriveCaption, ShowsTheLabelWhereThereIsOne)
{
    EXPECT_EQ(lumetta::driveCaption({"/media/usb", "KEY"}), "/media/usb [KEY]");
    EXPECT_EQ(lumetta::driveCaption({"/", {}}), "/");
}
