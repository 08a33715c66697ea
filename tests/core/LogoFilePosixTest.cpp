#include "FilePrefix.h"
#include "LogoFile.h"
#include "RefusedFile.h"
#include "TempDirectory.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace fs = std::filesystem;

TEST(ReadLogoLine, RefusesFifosDevicesAndBrokenLinksWithoutBlockingOrLeakingADescriptor)
{
    TempDirectory dir;
    dir.write("empty.nol", "");
    fs::create_directory(dir.path() / "folder.nol");
    ASSERT_EQ(::mkfifo((dir.path() / "fifo.nol").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", dir.path() / "zero.nol");
    fs::create_symlink(dir.path() / "nowhere", dir.path() / "broken.nol");

    const auto openFiles = [] {
        return std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator{});
    };
    const auto filesBefore = openFiles();
    for (const char *name :
         {"missing.nol", "empty.nol", "folder.nol", "fifo.nol", "zero.nol", "broken.nol"})
        expectRefused((dir.path() / name).string());
    EXPECT_EQ(openFiles(), filesBefore);
}

TEST(ReadFilePrefix, ReadsAFileThatGivesNoSizeToItsEnd)
{
    // The kernel's own files say they are empty and are not.
    const char *path = "/proc/self/mountinfo";
    struct stat info
    {
    };
    ASSERT_EQ(::stat(path, &info), 0);
    ASSERT_EQ(info.st_size, 0);

    const auto prefix = lumetta::readFilePrefix(path, 100);
    ASSERT_TRUE(prefix.ok());
    std::string expected(100, '\0');
    std::ifstream(path).read(expected.data(), 100);
    EXPECT_EQ(prefix.value(), expected);
}
