#include "DirectoryScan.h"

#include "FailureMessage.h"
#include "NameOrder.h"
#include "TempDirectory.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#ifndef _WIN32
#include <sys/stat.h>
#endif

using lumetta::DirectoryScan;
using Select = DirectoryScan::Select;
namespace fs = std::filesystem;

namespace {

std::vector<std::string> scanAll(const std::string &directory, Select select,
                                 const std::string &patterns = "*")
{
    DirectoryScan scan(directory, select, patterns);
    while (!scan.readFor(std::chrono::milliseconds(50))) {
    }
    EXPECT_TRUE(scan.ok());
    return scan.takeNames();
}

} // namespace

TEST(DirectoryScan, FilesAreTheRegularFilesThatMatchSorted)
{
    TempDirectory dir;
    for (const char *name : {"b.nol", "A.NOL", "c.Ngg", "a.ngg", "d.ngg.txt", "e.nolx", "f.ng",
                             "nol", ".hidden.nol", "readme.txt"})
        dir.write(name, "x");
    dir.makeDirectory("folder.nol");
    dir.makeDirectory("sub");
    dir.write("sub/inner.nol");
    std::vector<std::string> expected{"a.ngg", "A.NOL", "b.nol", "c.Ngg"};
#ifndef _WIN32
    fs::create_symlink(dir.path() / "b.nol", dir.path() / "link.nol");
    fs::create_symlink(dir.path() / "missing", dir.path() / "dangling.nol");
    fs::create_directory_symlink(dir.path() / "sub", dir.path() / "dirlink.nol");
    ASSERT_EQ(::mkfifo((dir.path() / "pipe.nol").c_str(), 0600), 0);
    // A name that is not UTF-8 is listed with its bytes as they are.
    dir.write("\xff\xfe.ngg", "x");
    expected = {"a.ngg", "A.NOL", "b.nol", "c.Ngg", "link.nol", "\xff\xfe.ngg"};
#endif

    EXPECT_EQ(scanAll(dir.native(), Select::Files, "*.nol;*.ngg"), expected);
}

TEST(DirectoryScan, SubdirectoriesAreTheVisibleDirectoriesSorted)
{
    TempDirectory dir;
    for (const char *name : {"zeta", "Alpha", "beta", ".git", "beta/deeper"})
        dir.makeDirectory(name);
    dir.write("file.nol", "x");
    std::vector<std::string> expected{"Alpha", "beta", "zeta"};
#ifndef _WIN32
    fs::create_directory_symlink(dir.path() / "zeta", dir.path() / "gamma");
    fs::create_symlink(dir.path() / "file.nol", dir.path() / "filelink");
    expected = {"Alpha", "beta", "gamma", "zeta"};
#endif

    EXPECT_EQ(scanAll(dir.native(), Select::Subdirectories), expected);
}

TEST(DirectoryScan, ManySlicesGiveTheSameListAsOneRead)
{
    TempDirectory dir;
    std::vector<std::string> expected;
    // Names in an order unrelated to the sorted one, with case differences.
    for (int i = 0; i < 1500; ++i) {
        const std::string name =
            std::string(i % 3 == 0 ? "Logo" : "logo") + std::to_string((i * 7919) % 1500) + ".nol";
        dir.write(name, "x");
        expected.push_back(name);
        dir.write("other" + std::to_string(i) + ".txt", "x");
    }
    std::sort(expected.begin(), expected.end(),
              [](const std::string &a, const std::string &b) { return lumetta::nameLess(a, b); });

    DirectoryScan scan(dir.native(), Select::Files, "*.nol");
    int slices = 1;
    while (!scan.readFor(std::chrono::nanoseconds(0)))
        ++slices;

    EXPECT_GT(slices, 10) << "a zero budget still reads only a few entries per call";
    ASSERT_TRUE(scan.ok());
    EXPECT_EQ(scan.takeNames(), expected);
}

TEST(DirectoryScan, ADirectoryThatCannotBeReadFailsAtOnceWithAReason)
{
    TempDirectory dir;
    dir.write("plain.nol", "x");
    struct Case
    {
        fs::path path;
        std::string reason;
    };
    for (const Case &c : {Case{dir.path() / "gone", "la cartella non esiste più"},
                          Case{dir.path() / "plain.nol", "non è una cartella"}}) {
        DirectoryScan scan(c.path.string(), Select::Files, "*.nol");
        EXPECT_FALSE(scan.ok()) << c.path;
        EXPECT_EQ(lumetta::failureReason(scan.failure()), c.reason) << c.path;
        EXPECT_TRUE(scan.readFor(std::chrono::milliseconds(1)));
        EXPECT_TRUE(scan.takeNames().empty());
    }
}
