#include "BytesRead.h"
#include "FailureTextOf.h"
#include "PictureFile.h"
#include "TempDirectory.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

constexpr std::uintmax_t kHugeSize = std::uintmax_t{4} << 30;

std::string chunk(const std::string &name, std::size_t length)
{
    return name + static_cast<char>(length >> 8) + static_cast<char>(length & 0xFF);
}

} // namespace

TEST(ReadPicture, AHugeFileIsReadOnlyAsFarAsItsHeaderDeclares)
{
    // Each is a picture (or a refusal) at the front of 4 GiB that hold
    // nothing after it; declared is what its header makes the reader need.
    struct Case
    {
        const char *name;
        std::string head;
        bool ok;
        long long declared;
    };
    const Case cases[] = {
        // 256 frames of 255 x 255: the largest picture a logo manager file holds.
        {"frames.nlm", std::string("NLM \1\0\xFF\xFF\xFF\1", 10), true, 10 + 256 * 32 * 255},
        {"small.nlm", std::string("NLM \1\0\0\x48\x0E\1", 10), true, 10 + 9 * 14},
        {"big.npm", std::string("NPM\0\xFF\0", 6) + std::string(255, 'a') + "\xFF\xFF\1\1\0", true,
         11 + 255 + 32 * 255},
        {"big.otb", std::string("\0\xFF\xFF\1", 4), true, 4 + 32 * 255},
        {"start.nsl", "FORM" + chunk("", 0).substr(0, 2) + chunk("NSLD", 504), true, 12 + 504},
        // A chunk as long as any before the picture, then chunks of zeros
        // up to the eighth, which is no picture either.
        {"chunks.nsl", "FORM" + chunk("", 0).substr(0, 2) + chunk("VERS", 504), false,
         6 + 8 * (6 + 504)},
        {"text.nol", std::string(1019, '1'), true, 1028},
    };
    const TempDirectory dir;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path path = dir.write(c.name, c.head);
        fs::resize_file(path, kHugeSize);
        const long long before = bytesRead();
        const auto read = lumetta::readPicture(path.string());
        const long long taken = bytesRead() - before;
        EXPECT_EQ(read.ok(), c.ok) << (read.ok() ? "" : loadMessage(read.failure()));
        // The file's first read, once more where the header asks for more,
        // and this test's own read of /proc.
        EXPECT_LE(taken, c.declared + 1028 + 4096);
    }
}

TEST(ReadPicture, FifosAndDevicesUnderAnyFormatsNameAreRefusedWithoutWaiting)
{
    const TempDirectory dir;
    ASSERT_EQ(::mkfifo((dir.path() / "fifo.nlm").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo((dir.path() / "fifo.otb").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", dir.path() / "zero.otb");
    fs::create_symlink("/dev/zero", dir.path() / "zero.nsl");
    fs::create_directory(dir.path() / "folder.npm");
    for (const char *name : {"fifo.nlm", "fifo.otb", "zero.otb", "zero.nsl", "folder.npm"}) {
        SCOPED_TRACE(name);
        const auto read = lumetta::readPicture((dir.path() / name).string());
        ASSERT_FALSE(read.ok());
        EXPECT_TRUE(read.failure().kind == lumetta::FailureKind::NotARegularFile ||
                    read.failure().kind == lumetta::FailureKind::IsAFolder)
            << loadMessage(read.failure());
    }
}

TEST(ReadFirstFrame, TheFramesAfterTheFirstAreNeverReadWhetherThereOrNot)
{
    // 256 frames of 255 x 255, 8160 bytes a frame after a 10-byte header:
    // the first frame is there, the rest a hole of the file's size, whole
    // or one byte short.
    constexpr long long kFirstFrameEnd = 10 + 8160;
    constexpr std::uintmax_t kWhole = 10 + 256 * 8160;
    const TempDirectory dir;
    std::string first("NLM \1\0\xFF\xFF\xFF\1", 10);
    first.resize(kFirstFrameEnd, '\xF0');
    for (const std::uintmax_t size : {kWhole, kWhole - 1}) {
        SCOPED_TRACE(size);
        const fs::path path = dir.write("frames.nlm", first);
        fs::resize_file(path, size);
        const long long before = bytesRead();
        const auto read = lumetta::readFirstFrame(path.string());
        const long long taken = bytesRead() - before;
        if (size == kWhole) {
            ASSERT_TRUE(read.ok()) << loadMessage(read.failure());
            EXPECT_EQ(read.value().cell(0, 3, 254), lumetta::CellValue::Set);
            EXPECT_EQ(read.value().cell(0, 4, 254), lumetta::CellValue::Clear);
        } else {
            ASSERT_FALSE(read.ok());
            EXPECT_EQ(read.failure().kind, lumetta::FailureKind::Truncated);
        }
        // The first read, then once more up to the first frame's end, and
        // this test's own read of /proc.
        EXPECT_LE(taken, 1028 + kFirstFrameEnd + 4096);
    }
}
