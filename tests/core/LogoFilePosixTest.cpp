#include "FilePrefix.h"
#include "LogoFile.h"
#include "RefusedFile.h"
#include "TempDirectory.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <limits>
#include <string_view>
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

TEST(ReadFilePrefix, ReadsAFileThatGivesNoSizeToItsEndOrItsLimit)
{
    // The kernel's own files say they are empty and are not; the cipher list
    // is several pages long, so reading all of it, or 5000 bytes, takes more
    // room than the first read's.
    constexpr std::size_t all = std::numeric_limits<std::size_t>::max();
    const struct
    {
        const char *path;
        std::size_t limit;
    } cases[] = {{"/proc/self/mountinfo", 100},
                 {"/proc/self/mountinfo", all},
                 {"/proc/crypto", 5000},
                 {"/proc/crypto", all}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.path) + " up to " + std::to_string(c.limit));
        struct stat info
        {
        };
        ASSERT_EQ(::stat(c.path, &info), 0);
        ASSERT_EQ(info.st_size, 0);
        std::ifstream file(c.path);
        std::string whole{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        if (std::string_view(c.path) == "/proc/crypto") {
            ASSERT_GT(whole.size(), 5000u);
        }

        const auto prefix = lumetta::readFilePrefix(c.path, c.limit);
        ASSERT_TRUE(prefix.ok());
        EXPECT_EQ(prefix.value(), whole.substr(0, c.limit));
    }
}
