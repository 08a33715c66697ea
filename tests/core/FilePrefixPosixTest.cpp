// The core's reader of files on what only POSIX systems have: the kernel's
// files that give no size.

#include "FilePrefix.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>
#include <sys/stat.h>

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
        EXPECT_EQ(prefix.value().bytes, whole.substr(0, c.limit));
        EXPECT_FALSE(prefix.value().size) << "a size the file does not give";
    }
}
