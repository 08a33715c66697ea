// The viewer's read of a logo file where only POSIX systems can try it:
// FIFOs, devices and links, and the bytes read counted in /proc.

#include "BytesRead.h"
#include "LogoLine.h"
#include "RefusedFile.h"
#include "TempDirectory.h"
#include "Viewer.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <sys/stat.h>

namespace fs = std::filesystem;

TEST(ReadLogo, RefusesFifosDevicesAndBrokenLinksWithoutBlockingOrLeakingADescriptor)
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
        expectRefused(dir.native(), name);
    EXPECT_EQ(openFiles(), filesBefore);
}

TEST(ReadLogo, AContainerTallerThanTheGridIsReadOnlyToItsFourteenthRow)
{
    struct Case
    {
        std::string signature;
        int width, height;
        // The header, 13 rows of the width and the 14th up to column 72, by
        // hand: 20 or 16 + width x 13 + 72.
        long long needed;
    };
    const Case cases[] = {
        {std::string("NOL\0\1\0", 6), 255, 255, 20 + 255 * 13 + 72},
        {std::string("NGG\0\1\0", 6), 200, 40, 16 + 200 * 13 + 72},
        {std::string("NOL\0\1\0", 6), 72, 100, 20 + 72 * 14},
    };
    // The /proc file read to count, twice: a few hundred bytes.
    constexpr long long kCounting = 1024;
    TempDirectory dir;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.signature.substr(0, 3) + " " + std::to_string(c.width) + " x " +
                     std::to_string(c.height));
        const bool operatorLogo = c.signature[1] == 'O';
        std::string bytes = c.signature;
        bytes.resize(operatorLogo ? 20 : 16, '\0');
        bytes[operatorLogo ? 10 : 6] = static_cast<char>(c.width);
        bytes[operatorLogo ? 12 : 8] = static_cast<char>(c.height);
        // Rows 1 to 14 clear, every row after them set: a set cell shown
        // would be one of a row past the 14th.
        for (int r = 1; r <= c.height; ++r)
            bytes += std::string(static_cast<std::size_t>(c.width), r <= 14 ? '0' : '1');
        dir.write("tall.nol", bytes);

        const long long before = bytesRead();
        const auto read = lumetta::Viewer::readLogo(dir.native(), "tall.nol");
        const long long used = bytesRead() - before;
        ASSERT_TRUE(read.ok());
        EXPECT_EQ(read.value().substr(11), std::string(72 * 14, '0'))
            << "a row past the 14th is shown";
        // The first read takes 1028 bytes; a wider logo's cells are read
        // again from the start, up to the last one shown.
        const long long most = c.needed > 1028 ? 1028 + c.needed : 1028;
        EXPECT_GE(used, most) << "cells up to the 14th row were not read";
        EXPECT_LE(used, most + kCounting) << "read on past the 14th row";
    }
}

TEST(ReadLogo, AContainerAsWideAsTwoBytesSayIsReadUpToItsLastCellShown)
{
    // 65535 x 65535 cells: only rows 1 to 14 up to column 72 are drawn, and
    // the file, sparse, is 4 GiB.
    constexpr std::size_t kWidth = 65535;
    std::string header("NOL\0\1\0"
                       "0000",
                       10);
    header += "\xFF\xFF\xFF\xFF";
    header.resize(20, '\0');
    TempDirectory dir;
    const fs::path path = dir.write("wide.nol", header);
    fs::resize_file(path, 20 + kWidth * kWidth);
    {
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        for (std::size_t row = 0; row < 14; ++row) {
            file.seekp(static_cast<std::streamoff>(20 + row * kWidth));
            file << std::string(72, row % 2 == 0 ? '1' : '0');
        }
    }
    const long long before = bytesRead();
    const auto line = lumetta::Viewer::readLogo(dir.native(), "wide.nol");
    const long long read = bytesRead() - before;
    ASSERT_TRUE(line.ok());
    std::string wrong;
    for (int r = 1; r <= 14; ++r)
        for (int c = 1; c <= 72; ++c)
            if (lumetta::cellValue(line.value(), c, r) !=
                (r % 2 == 1 ? lumetta::CellValue::Set : lumetta::CellValue::Clear))
                wrong += " (" + std::to_string(c) + ", " + std::to_string(r) + ")";
    EXPECT_EQ(wrong, "");
    // The first read's 1028 bytes, then the header and 13 rows and 72 cells;
    // reading /proc/self/io once takes a few hundred bytes more.
    EXPECT_GE(read, 1028 + 852047);
    EXPECT_LE(read, 1028 + 852047 + 4096);
}
