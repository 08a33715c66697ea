#include "LogoContainer.h"

#include "FailureTextOf.h"
#include "LogoFile.h"
#include "LogoLine.h"
#include "LogoText.h"
#include "MemoryPicture.h"
#include "RealExample.h"
#include "TempDirectory.h"
#include "Viewer.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

using lumetta::CellValue;
using lumetta::kLogoColumns;
using lumetta::kLogoRows;
using lumetta::kNggContainer;
using lumetta::kNolContainer;
using lumetta::LogoContainer;

namespace {

// The cells of a logo in a container: mostly "0" and "1" at random, with now
// and then a byte that is neither, so a wrong row length or a cut at a NUL or
// CR shows as a wrong cell.
struct Grid
{
    Grid(int width, int height, unsigned seed) : width(width), height(height)
    {
        std::mt19937 random(seed);
        static constexpr char kBytes[] = "0101010101010101010101\0\r\nx";
        std::uniform_int_distribution<std::size_t> pick(0, sizeof kBytes - 2);
        for (int i = 0; i < width * height; ++i)
            cells += kBytes[pick(random)];
    }

    // The value cell (column, row) must show when the file holds `written` cells.
    CellValue expected(int column, int row, std::size_t written) const
    {
        const auto at = static_cast<std::size_t>((row - 1) * width + column - 1);
        if (column > width || row > height || at >= written)
            return CellValue::None;
        return cells[at] == '1'   ? CellValue::Set
               : cells[at] == '0' ? CellValue::Clear
                                  : CellValue::None;
    }

    int width;
    int height;
    std::string cells;
};

// A header as phone suites write it, for a logo of this size.
std::string header(const LogoContainer &container, int width, int height)
{
    std::string bytes(container.signature);
    bytes.resize(container.headerLength, '\0');
    // Two bytes each, least significant first.
    bytes[container.widthAt] = static_cast<char>(width & 0xFF);
    bytes[container.widthAt + 1] = static_cast<char>(width >> 8);
    bytes[container.heightAt] = static_cast<char>(height & 0xFF);
    bytes[container.heightAt + 1] = static_cast<char>(height >> 8);
    bytes[container.headerLength - 6] = 1;
    bytes[container.headerLength - 4] = 1;
    return bytes;
}

std::string allCells(const std::string &line, const Grid &grid, std::size_t written)
{
    std::string wrong;
    for (int r = 1; r <= kLogoRows; ++r)
        for (int c = 1; c <= kLogoColumns; ++c)
            if (lumetta::cellValue(line, c, r) != grid.expected(c, r, written))
                wrong += " (" + std::to_string(c) + ", " + std::to_string(r) + ")";
    return wrong;
}

} // namespace

TEST(Container, ItsCellsOfAnySizeLandOnTheGridAndTheRestHaveNoValue)
{
    constexpr std::size_t kAll = std::string::npos;
    struct Case
    {
        const LogoContainer &container;
        int width, height;
        std::size_t written;
        std::string tail;
    };
    const Case cases[] = {
        {kNolContainer, 72, 14, kAll, ""},
        {kNggContainer, 72, 14, kAll, "saved by a phone suite\r\n"},
        {kNolContainer, 30, 5, kAll, "0000111100001111"},
        {kNggContainer, 100, 20, kAll, ""},
        {kNolContainer, 255, 255, kAll, ""},
        // Sizes past one byte: 300 is 44 in its first byte, 256 is 0.
        {kNolContainer, 300, 20, kAll, ""},
        {kNggContainer, 256, 3, kAll, ""},
        {kNolContainer, 72, 256, kAll, ""},
        {kNggContainer, 65535, 14, kAll, ""},
        {kNggContainer, 10, 40, kAll, ""},
        {kNolContainer, 1, 1, kAll, ""},
        {kNolContainer, 72, 14, 100, ""},
        {kNggContainer, 30, 5, 47, ""},
        {kNolContainer, 72, 14, 0, ""},
        // Cut inside row 14, past the bytes a text line can use.
        {kNggContainer, 100, 20, 1350, ""},
    };
    TempDirectory dir;
    unsigned seed = 1;
    for (const Case &c : cases) {
        const Grid grid(c.width, c.height, seed++);
        const std::string cells = grid.cells.substr(0, c.written);
        const std::string path =
            dir.write("logo", header(c.container, c.width, c.height) + cells + c.tail).string();
        const auto read = lumetta::readLogoLine(path);
        const std::string label = std::string(c.container.signature.substr(0, 3)) + " " +
                                  std::to_string(c.width) + " x " + std::to_string(c.height) +
                                  ", " + std::to_string(cells.size()) + " cells";
        ASSERT_TRUE(read.ok()) << label << ": " << loadMessage(read.failure());
        EXPECT_EQ(allCells(read.value(), grid, cells.size()), "") << label;
        EXPECT_EQ(read.value().find('\0'), std::string::npos) << label;
    }
}

TEST(Container, AnyOtherStartOfAFileKeepsTheTextRule)
{
    using namespace std::string_literals;
    const std::string rest = header(kNolContainer, 72, 14).substr(6) + std::string(1008, '1');
    const std::string textLogo = logoLine('1', "NOL01000000");
    struct Case
    {
        std::string bytes, line;
    };
    const Case cases[] = {
        {"NOL\0\2\0"s + rest, "NOL"}, {"NOL\0\1\1"s + rest, "NOL"},
        {"NGG\0\0\0"s + rest, "NGG"}, {"NOL\1\1\0"s + rest, "NOL\1\1"},
        {"nol\0\1\0"s + rest, "nol"}, {" NOL\0\1\0"s + rest, " NOL"},
        {"NGG\0\1"s, "NGG"},          {textLogo + "\r\n", textLogo},
    };
    TempDirectory dir;
    for (const Case &c : cases) {
        const auto read = lumetta::readLogoLine(dir.write("logo", c.bytes).string());
        ASSERT_TRUE(read.ok()) << loadMessage(read.failure());
        EXPECT_EQ(read.value(), c.line);
    }
}

TEST(Container, ABrokenHeaderIsRefusedAndLeavesLineAndPictureAsTheyWere)
{
    TempDirectory dir;
    MemoryPicture picture;
    lumetta::Viewer viewer(picture);
    viewer.startUp();
    ASSERT_TRUE(
        viewer.load(dir.native(), dir.write("before.nol", logoLine('1')).filename().string()));
    const std::string lineBefore = viewer.text1();
    const auto pixelsBefore = picture.pixels;

    const std::string cells(1008, '0');
    struct Case
    {
        std::string bytes, reason;
    };
    const Case cases[] = {
        {header(kNolContainer, 72, 14).substr(0, 6), "incompleta"},
        {header(kNolContainer, 72, 14).substr(0, 13), "incompleta"},
        {header(kNolContainer, 72, 14).substr(0, 19), "incompleta"},
        {header(kNggContainer, 72, 14).substr(0, 15), "incompleta"},
        {header(kNolContainer, 0, 14) + cells, "zero"},
        {header(kNggContainer, 72, 0) + cells, "zero"},
        {header(kNggContainer, 0, 0), "zero"},
    };
    for (const Case &c : cases) {
        const std::string name = dir.write("broken", c.bytes).filename().string();
        const auto result = viewer.load(dir.native(), name);
        ASSERT_FALSE(result.ok());
        const std::string message = loadMessage(result.failure());
        EXPECT_NE(message.find((dir.path() / name).string()), std::string::npos) << message;
        EXPECT_NE(message.find(c.reason), std::string::npos) << message;
        EXPECT_EQ(viewer.text1(), lineBefore);
        EXPECT_EQ(picture.pixels, pixelsBefore);
    }
}

TEST(Container, ASmallLogoPaintsOverThePreviousOneWhichShowsAroundIt)
{
    TempDirectory dir;
    MemoryPicture picture;
    lumetta::Viewer viewer(picture);
    viewer.startUp();
    viewer.setZoomFactor(1);
    ASSERT_TRUE(
        viewer.load(dir.native(), dir.write("before.nol", logoLine('1')).filename().string()));
    const std::size_t clearsBefore = picture.count(MemoryPicture::Call::Clear);

    const Grid grid(30, 5, 7);
    ASSERT_TRUE(viewer.load(
        dir.native(),
        dir.write("small.ngg", header(kNggContainer, 30, 5) + grid.cells).filename().string()));
    std::string wrong;
    for (int r = 1; r <= kLogoRows; ++r) {
        for (int c = 1; c <= kLogoColumns; ++c) {
            const CellValue value = grid.expected(c, r, grid.cells.size());
            const lumetta::Colour expected =
                value == CellValue::Clear ? viewer.coloreSfondo() : viewer.colore1piano();
            if (picture.at(c - 1, r - 1) != expected)
                wrong += " (" + std::to_string(c) + ", " + std::to_string(r) + ")";
        }
    }
    EXPECT_EQ(wrong, "");
    EXPECT_EQ(picture.count(MemoryPicture::Call::Clear), clearsBefore) << "loading never clears";
}

TEST(Container, TheRealExampleShowsItsPenguinAndWord)
{
    MemoryPicture picture;
    lumetta::Viewer viewer(picture);
    viewer.startUp();
    ASSERT_TRUE(viewer.load(kRealExampleDirectory, kRealExampleName));
    for (const KnownCell &cell : kRealExampleCells) {
        const lumetta::Colour expected = cell.set ? viewer.colore1piano() : viewer.coloreSfondo();
        EXPECT_EQ(picture.at(3 * cell.column - 1, 3 * cell.row - 1), expected)
            << cell.column << ", " << cell.row;
    }
}
