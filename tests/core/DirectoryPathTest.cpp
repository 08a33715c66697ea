#include "DirectoryPath.h"

#include "Drive.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using lumetta::Drive;
using lumetta::driveIndexFor;
using lumetta::isWithin;
using lumetta::joinPath;
using lumetta::lastName;
using lumetta::pathChain;

#ifdef _WIN32
TEST(PathChain, RunsFromTheDriveRootDownToThePath)
{
    EXPECT_EQ(pathChain("C:\\"), (std::vector<std::string>{"C:\\"}));
    EXPECT_EQ(pathChain("C:\\Logo\\Nokia"),
              (std::vector<std::string>{"C:\\", "C:\\Logo", "C:\\Logo\\Nokia"}));
    EXPECT_EQ(pathChain("C:"), (std::vector<std::string>{"C:\\"}));
    EXPECT_EQ(lastName("C:\\"), "C:\\");
    EXPECT_EQ(lastName("C:\\Logo\\Nokia"), "Nokia");
}
#else
TEST(PathChain, RunsFromTheRootDownToThePath)
{
    struct Case
    {
        std::string path;
        std::vector<std::string> chain;
        std::string last;
    };
    for (const Case &c : {
             Case{"/", {"/"}, "/"},
             Case{"/home", {"/", "/home"}, "home"},
             Case{"/home/ann/logo", {"/", "/home", "/home/ann", "/home/ann/logo"}, "logo"},
             Case{"//home///ann/", {"/", "/home", "/home/ann"}, "ann"},
             Case{"/a b/\xff", {"/", "/a b", "/a b/\xff"}, "\xff"},
         }) {
        EXPECT_EQ(pathChain(c.path), c.chain) << c.path;
        EXPECT_EQ(lastName(c.path), c.last) << c.path;
    }
}

TEST(AbsolutePath, IsTakenFromTheCurrentFolderWithTheDotsLeftToTheSystem)
{
    struct Case
    {
        std::string path;
        std::string absolute;
    };
    for (const Case &c : {
             Case{"logo.nol", "/home/ann/logo.nol"},
             // Through a link "a/.." is not the current folder.
             Case{"./a/../b.ngg", "/home/ann/./a/../b.ngg"},
             Case{"../../../../x.nol", "/home/ann/../../../../x.nol"},
             Case{"/etc//logo/./a.nol", "/etc//logo/./a.nol"},
             Case{"sub/", "/home/ann/sub/"},
             Case{"\xff..\xfe", "/home/ann/\xff..\xfe"},
         })
        EXPECT_EQ(lumetta::absolutePath(c.path, "/home/ann"), c.absolute) << c.path;
    EXPECT_EQ(lumetta::absolutePath("a.nol", "/"), "/a.nol");
    EXPECT_EQ(lumetta::parentPath("/home/ann/b.ngg"), "/home/ann");
    EXPECT_EQ(lumetta::parentPath("/"), "/");
}
#endif

TEST(DriveOfAPath, IsTheDeepestRootThatHoldsItByWholeNames)
{
    const std::vector<Drive> drives{
        {"/", {}}, {"/media/usb", "KEY"}, {"/media/usb/inner", {}}, {"/home", {}}};
    struct Case
    {
        std::string path;
        int drive;
    };
    for (const Case &c : {Case{"/", 0}, Case{"/etc", 0}, Case{"/media/usb", 1},
                          Case{"/media/usb/logos", 1}, Case{"/media/usbother", 0},
                          Case{"/media/usb/inner/x", 2}, Case{"/home", 3}, Case{"/homes", 0}})
        EXPECT_EQ(driveIndexFor(drives, c.path), c.drive) << c.path;
    EXPECT_EQ(driveIndexFor({{"/media/usb", {}}}, "/etc"), -1);
    EXPECT_TRUE(isWithin("/media/usb/x", "/media/usb/"));
    EXPECT_FALSE(isWithin("/media/usb", "/media/usb/x"));
}

TEST(JoinPath, PutsExactlyOneSeparatorBetweenDirectoryAndName)
{
    const std::string sep(1, lumetta::kPathSeparator);
    struct Case
    {
        std::string directory, full;
    };
    for (const Case &c : {
             Case{sep, sep + "a.nol"},
             Case{"C:" + sep, "C:" + sep + "a.nol"},
             Case{sep + "logos", sep + "logos" + sep + "a.nol"},
             Case{sep + "logos" + sep, sep + "logos" + sep + "a.nol"},
             Case{"logos/", "logos/a.nol"},
         }) {
        EXPECT_EQ(joinPath(c.directory, "a.nol"), c.full) << c.directory;
    }
}
