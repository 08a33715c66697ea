// The phone suites' binary layout of .nol and .ngg files, as the picture
// library reads it from a file's bytes: its cells on the viewer's grid, any
// other start of a file in the text layout, a broken header refused.

#include "LogoContainer.h"

#include "LogoLine.h"
#include "LogoText.h"
#include "PictureBytes.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <variant>
#include <vector>

using lumetta::CellValue;
using lumetta::kLogoColumns;
using lumetta::kLogoRows;
using lumetta::kNggContainer;
using lumetta::kNolContainer;
using lumetta::LogoContainer;
using lumetta::Picture;
using lumetta::PictureFailure;
using lumetta::PictureFormat;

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

// The picture of a whole .nol file's bytes, as the viewer reads it.
lumetta::PictureParse<Picture> logoOf(const std::string &bytes)
{
    return lumetta::pictureOfBytes(bytes, true, PictureFormat::Nol);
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
    unsigned seed = 1;
    for (const Case &c : cases) {
        const Grid grid(c.width, c.height, seed++);
        const std::string cells = grid.cells.substr(0, c.written);
        const auto read = logoOf(header(c.container, c.width, c.height) + cells + c.tail);
        const std::string label = std::string(c.container.signature.substr(0, 3)) + " " +
                                  std::to_string(c.width) + " x " + std::to_string(c.height) +
                                  ", " + std::to_string(cells.size()) + " cells";
        ASSERT_TRUE(std::holds_alternative<Picture>(read)) << label;
        const Picture &picture = std::get<Picture>(read);
        EXPECT_EQ(allCells(picture.logoLine, grid, cells.size()), "") << label;
        EXPECT_EQ(picture.logoLine.find('\0'), std::string::npos) << label;
        // The cells the image programs draw, too.
        std::string wrong;
        for (int r = 1; r <= kLogoRows; ++r)
            for (int col = 1; col <= kLogoColumns; ++col)
                if (picture.cell(0, col - 1, r - 1) != grid.expected(col, r, cells.size()))
                    wrong += " (" + std::to_string(col) + ", " + std::to_string(r) + ")";
        EXPECT_EQ(wrong, "") << label;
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
    for (const Case &c : cases) {
        const auto read = logoOf(c.bytes);
        ASSERT_TRUE(std::holds_alternative<Picture>(read)) << c.line;
        EXPECT_EQ(std::get<Picture>(read).format, PictureFormat::Nol);
        EXPECT_EQ(std::get<Picture>(read).logoLine, c.line);
    }
}

TEST(Container, ABrokenHeaderIsRefusedEachForItsReason)
{
    const std::string cells(1008, '0');
    struct Case
    {
        std::string bytes;
        lumetta::FailureKind kind;
    };
    const Case cases[] = {
        {header(kNolContainer, 72, 14).substr(0, 6), lumetta::FailureKind::IncompleteHeader},
        {header(kNolContainer, 72, 14).substr(0, 13), lumetta::FailureKind::IncompleteHeader},
        {header(kNolContainer, 72, 14).substr(0, 19), lumetta::FailureKind::IncompleteHeader},
        {header(kNggContainer, 72, 14).substr(0, 15), lumetta::FailureKind::IncompleteHeader},
        {header(kNolContainer, 0, 14) + cells, lumetta::FailureKind::ZeroSize},
        {header(kNggContainer, 72, 0) + cells, lumetta::FailureKind::ZeroSize},
        {header(kNggContainer, 0, 0), lumetta::FailureKind::ZeroSize},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.bytes.size());
        const auto read = logoOf(c.bytes);
        ASSERT_TRUE(std::holds_alternative<PictureFailure>(read));
        EXPECT_EQ(std::get<PictureFailure>(read).kind, c.kind);
    }
}
