#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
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

// The value a character of the line gives its cell.
constexpr CellValue cellValueOf(char character)
{
    // Without a branch: a picture's cells are as good as random.
    const auto set = static_cast<unsigned char>(character == '1');
    const auto clear = static_cast<unsigned char>(character == '0');
    return static_cast<CellValue>(set * static_cast<unsigned char>(CellValue::Set) +
                                  clear * static_cast<unsigned char>(CellValue::Clear));
}

constexpr CellValue cellValue(std::string_view line, int column, int row)
{
    const std::size_t p = cellPosition(column, row);
    if (p > line.size())
        return CellValue::None;
    return cellValueOf(line[p - 1]);
}

// The character that gives a cell its value in a line: a space for none.
constexpr char cellCharacter(CellValue value)
{
    return value == CellValue::Set ? '1' : value == CellValue::Clear ? '0' : ' ';
}

// A picture of width x height cells as a logo line after lead: characterAt(c,
// r), both counted from 0, for each cell inside the picture and the 72 x 14
// cells. Cells past 72 x 14 are dropped, those past the picture get a space,
// so that drawing them leaves their place as it was.
template <typename CharacterAt>
std::string pictureLine(std::string_view lead, std::size_t width, std::size_t height,
                        CharacterAt characterAt)
{
    std::string line(lead.substr(0, kLogoLeadLength));
    line.resize(kLogoLineUsefulLength, ' ');
    const std::size_t columns = std::min(width, static_cast<std::size_t>(kLogoColumns));
    const std::size_t rows = std::min(height, static_cast<std::size_t>(kLogoRows));
    for (std::size_t r = 0; r < rows; ++r)
        for (std::size_t c = 0; c < columns; ++c)
            line[kLogoLeadLength + r * kLogoColumns + c] = characterAt(c, r);
    return line;
}

// The first line of a file's bytes: up to the first CR (a lone LF does not end
// it), cut at the first NUL, which a logo line cannot hold.
constexpr std::string_view firstLine(std::string_view bytes)
{
    // Two memchr scans: find_first_of with a set tests the set once per byte.
    const std::string_view line = bytes.substr(0, bytes.find('\r'));
    return line.substr(0, line.find('\0'));
}

// False when not one cell holds "0" or "1": no logo at all, of which a
// window draws nothing and a thumbnail would be no picture.
constexpr bool anyCellHasValue(std::span<const CellValue> cells)
{
    return std::ranges::any_of(cells, [](CellValue cell) { return cell != CellValue::None; });
}

} // namespace lumetta
