// The core's reader of files: a file's first bytes and its size.

#include "FilePrefix.h"

#include "TempDirectory.h"

#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

TEST(ReadFilePrefix, GivesARegularFilesWholeSizeWhateverItReads)
{
    // Sizes and limits by hand; the sparse file holds its first bytes and
    // then nothing for 4 GiB, none of which is read.
    constexpr std::uint64_t kHuge = std::uint64_t{4} << 30;
    const TempDirectory dir;
    const std::filesystem::path huge = dir.write("huge", "0123456789");
    std::filesystem::resize_file(huge, kHuge);
    dir.write("small", "0123456789");
    const struct
    {
        const char *name;
        std::size_t limit;
        std::string bytes;
        std::uint64_t size;
    } cases[] = {
        {"small", 4, "0123", 10},
        {"small", 10, "0123456789", 10},
        {"small", 1000, "0123456789", 10},
        {"huge", 6, "012345", kHuge},
        {"huge", 12, std::string("0123456789\0\0", 12), kHuge},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.name) + " up to " + std::to_string(c.limit));
        const auto prefix = lumetta::readFilePrefix((dir.path() / c.name).string(), c.limit);
        ASSERT_TRUE(prefix.ok());
        EXPECT_EQ(prefix.value().bytes, c.bytes);
        EXPECT_EQ(prefix.value().size, c.size);
    }
}
