#include "DecodedPng.h"
#include "PngCells.h"
#include "RealExample.h"
#include "TempDirectory.h"
#include "ThumbnailerRun.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

void expectCells(const std::string &file, int zoom, const CellColourOf &expected)
{
    EXPECT_EQ(wrongPngCells(file, 72, 14, zoom, expected), "");
}

// How the viewer paints a cell's character at start-up.
std::string startUpColour(char cell)
{
    return cell == '1' ? "black" : cell == '0' ? "green" : "transparent";
}

// A text logo whose characters cycle through "1", "0" and ones without a
// value, its line ending with a CR at cell (40, 9): the cells after it, and
// the "1"s after the CR, carry nothing.
char textCell(int c, int r)
{
    return "1 0x\t01"[(3 * c + 5 * r) % 7];
}
constexpr int kLastTextCell = (9 - 1) * 72 + 40;
constexpr int cellIndex(int c, int r)
{
    return (r - 1) * 72 + c;
}

std::string textLogo()
{
    std::string bytes = "LEADINGXXXX";
    for (int r = 1; r <= 14; ++r)
        for (int c = 1; c <= 72; ++c)
            if (cellIndex(c, r) <= kLastTextCell)
                bytes += textCell(c, r);
    return bytes + "\r\n" + std::string(1008, '1');
}

// A caller-group container of 60 x 10 cells, some of them neither "0" nor
// "1"; the cells beyond its width and height have no value.
constexpr int kNggWidth = 60, kNggHeight = 10;
char nggCell(int c, int r)
{
    return "1001x0"[(c * c + r) % 6];
}

std::string nggLogo()
{
    std::string bytes("NGG\0\1\0", 6);
    bytes += {static_cast<char>(kNggWidth), 0, static_cast<char>(kNggHeight), 0};
    bytes += std::string(6, '\0');
    for (int r = 1; r <= kNggHeight; ++r)
        for (int c = 1; c <= kNggWidth; ++c)
            bytes += nggCell(c, r);
    return bytes;
}

// A full line of "1", "0" and spaces, with no CR: as the first bytes of a
// 4 GiB sparse file, the whole file is its first line.
char fullCell(int c, int r)
{
    return "10 "[(c + 2 * r) % 3];
}

class ThumbnailPixels : public ::testing::Test
{
protected:
    ThumbnailerRun thumbnail(const std::string &size, const std::string &logo)
    {
        return ThumbnailerRun::of(dir.path(), {"-s", size, logo, png});
    }

    TempDirectory dir;
    const std::string png = (dir.path() / "thumbnail.png").string();
};

} // namespace

TEST_F(ThumbnailPixels, TextLogoAtSize256)
{
    const std::string logo = dir.write("text.nol", textLogo()).string();
    const ThumbnailerRun run = thumbnail("256", logo);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    expectCells(png, 3, [](int c, int r) {
        return cellIndex(c, r) <= kLastTextCell ? startUpColour(textCell(c, r)) : "transparent";
    });
}

TEST_F(ThumbnailPixels, BinaryContainerLogoAtSize360)
{
    const std::string logo = dir.write("binary.ngg", nggLogo()).string();
    const ThumbnailerRun run = thumbnail("360", logo);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    expectCells(png, 5, [](int c, int r) {
        return c <= kNggWidth && r <= kNggHeight ? startUpColour(nggCell(c, r)) : "transparent";
    });
}

TEST_F(ThumbnailPixels, SparseFileOf4GiBWithoutACarriageReturnAtSize72)
{
    std::string line = "LEADINGXXXX";
    for (int r = 1; r <= 14; ++r)
        for (int c = 1; c <= 72; ++c)
            line += fullCell(c, r);
    const auto logo = dir.write("huge.nol", line);
    std::filesystem::resize_file(logo, std::uintmax_t{4} << 30);
    const ThumbnailerRun run = thumbnail("72", logo.string());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    expectCells(png, 1, [](int c, int r) { return startUpColour(fullCell(c, r)); });
}

TEST_F(ThumbnailPixels, LogoThatAPhoneSuiteWroteAtSize1000)
{
    const ThumbnailerRun run = thumbnail("1000", kRealExampleDirectory + "/" + kRealExampleName);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const DecodedPng decoded = DecodedPng::of(png);
    ASSERT_TRUE(decoded.ok) << decoded.error;
    for (const KnownCell &cell : kRealExampleCells) {
        const unsigned x = (cell.column - 1) * 13u, y = (cell.row - 1) * 13u;
        for (unsigned dy = 0; dy < 13; ++dy)
            for (unsigned dx = 0; dx < 13; ++dx)
                ASSERT_EQ(decoded.colourAt(x + dx, y + dy), cell.set ? "black" : "green")
                    << "cell (" << cell.column << ", " << cell.row << ")";
    }
}
