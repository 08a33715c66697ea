#pragma once

#include "LogoLine.h"

#include <cstddef>
#include <string>
#include <string_view>

// Cells packed one a bit, as logo manager files, picture messages, start-up
// logos and over-the-air bitmaps hold them. Each unpack writes width x
// height cells, row by row, into `cells`; `bits` must hold them all. Each
// pack appends the bytes of width x height cells to `bits`: a set cell is a
// 1 bit, any other a 0.

namespace lumetta {

// Bytes a row takes when each row starts on a byte.
constexpr std::size_t paddedRowBytes(int width)
{
    return (static_cast<std::size_t>(width) + 7) / 8;
}

// Bytes that width x height cells take in one run of bits.
constexpr std::size_t runBytes(int width, int height)
{
    return (static_cast<std::size_t>(width) * static_cast<std::size_t>(height) + 7) / 8;
}

// Row r starts at bit r x rowBits, the most significant bit the leftmost cell.
void unpackRows(std::string_view bits, int width, int height, std::size_t rowBits,
                CellValue *cells);

// Cell (x, y) is bit y % 8 of byte (y / 8) x width + x.
void unpackColumns(std::string_view bits, int width, int height, CellValue *cells);

// Each row on whole bytes, the most significant bit the leftmost cell.
void packRows(const CellValue *cells, int width, int height, std::string &bits);

// Cell (x, y) in bit y % 8 of byte (y / 8) x width + x.
void packColumns(const CellValue *cells, int width, int height, std::string &bits);

} // namespace lumetta
