/*
 * Checks how cells are read from a logo's text line and where the first line of some bytes ends.
 * Columns, rows and character positions all count from 1, so a position less one is the index in
 * the string.
 */
#include "LogoLine.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>

using lumetta::cellPosition;
using lumetta::CellValue;
using lumetta::cellValue;
using lumetta::firstLine;

TEST(LogoLine, CornerCellsComeFromTheirCharacterPositions)
{
    struct Case
    {
        int column, row;
        std::size_t position;
    };
    // Eleven characters precede the cells and a row takes 72: cell (1, 2) is at 11 + 72 + 1 = 84,
    // cell (72, 14) at 11 + 14 x 72 = 1019.
    for (const Case &c : {Case{1, 1, 12}, Case{72, 1, 83}, Case{1, 2, 84}, Case{72, 14, 1019}}) {
        EXPECT_EQ(cellPosition(c.column, c.row), c.position) << c.column << "," << c.row;
        std::string line(1100, 'x');
        line[c.position - 1] = '1';
        EXPECT_EQ(cellValue(line, c.column, c.row), CellValue::Set);
        line[c.position - 1] = '0';
        EXPECT_EQ(cellValue(line, c.column, c.row), CellValue::Clear);
    }
}

TEST(LogoLine, OnlyOneAndZeroCarryAValue)
{
    for (char ch : {' ', '\t', 'a', '2', 'I', 'O', '\x80'}) {
        std::string line(lumetta::kLogoLineUsefulLength, ch);
        EXPECT_EQ(cellValue(line, 1, 1), CellValue::None) << int(ch);
    }
}

TEST(LogoLine, MissingCharactersHaveNoValue)
{
    const std::string shortLine = "Text1";
    EXPECT_EQ(cellValue(shortLine, 1, 1), CellValue::None);
    // One character short costs only the last cell.
    const std::string upToLastButOne(lumetta::kLogoLineUsefulLength - 1, '1');
    EXPECT_EQ(cellValue(upToLastButOne, 71, 14), CellValue::Set);
    EXPECT_EQ(cellValue(upToLastButOne, 72, 14), CellValue::None);
}

TEST(FirstLine, EndsAtTheFirstCarriageReturnAndAtTheFirstNul)
{
    using namespace std::string_view_literals;
    struct Case
    {
        std::string_view bytes, line;
    };
    // The sv suffix keeps the length, so bytes after a NUL reach firstLine. A line feed alone ends
    // nothing.
    for (const Case &c : {
             Case{"abc\r\ndef"sv, "abc"sv},
             Case{"abc\rdef\r"sv, "abc"sv},
             Case{"abc\ndef"sv, "abc\ndef"sv},
             Case{"no line end"sv, "no line end"sv},
             Case{"ab\0cd\r\n"sv, "ab"sv},
             Case{"\0abc"sv, ""sv},
             Case{"\r\nabc"sv, ""sv},
             Case{""sv, ""sv},
         }) {
        EXPECT_EQ(firstLine(c.bytes), c.line);
    }
}
