#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// The text layout of a logo line: 11 leading characters, then the 72 x 14
// cells row by row, "1" set and "0" clear.

namespace lumetta {

inline constexpr int kLogoColumns = 72;
inline constexpr int kLogoRows = 14;
inline constexpr std::size_t kLogoLeadLength = 11;
// Characters past this one never reach a cell.
inline constexpr std::size_t kLogoLineUsefulLength = kLogoLeadLength + kLogoColumns * kLogoRows;

// A byte each: a picture of 256 frames of 255 x 255 holds 16 million.
enum class CellValue : std::uint8_t
{
    None,
    Clear,
    Set,
};

// 1-based position of the character that holds cell (column, row), both 1-based.
constexpr std::size_t cellPosition(int column, int row)
{
    return kLogoLeadLength + static_cast<std::size_t>(kLogoColumns * (row - 1) + column);
}

constexpr CellValue cellValue(std::string_view line, int column, int row)
{
    const std::size_t p = cellPosition(column, row);
    if (p > line.size())
        return CellValue::None;
    switch (line[p - 1]) {
    case '1':
        return CellValue::Set;
    case '0':
        return CellValue::Clear;
    default:
        return CellValue::None;
    }
}

// False when the line holds no logo at all: every cell is without a value.
constexpr bool anyCellHasValue(std::string_view line)
{
    for (int r = 1; r <= kLogoRows; ++r)
        for (int c = 1; c <= kLogoColumns; ++c)
            if (cellValue(line, c, r) != CellValue::None)
                return true;
    return false;
}

} // namespace lumetta
