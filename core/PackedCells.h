#pragma once

#include "Picture.h"

#include <cstddef>
#include <string_view>

// Cells packed one a bit, the most significant bit the leftmost cell, as
// logo manager files, picture messages and over-the-air bitmaps hold them.

namespace lumetta {

// Bytes a row takes when each row starts on a byte.
constexpr std::size_t paddedRowBytes(int width)
{
    return (static_cast<std::size_t>(width) + 7) / 8;
}

// width x height cells whose row r starts at bit r x rowBits of bits, which
// must hold them all.
Frame packedCells(std::string_view bits, int width, int height, std::size_t rowBits);

// The same with each row starting on a byte.
inline Frame paddedRows(std::string_view bits, int width, int height)
{
    return packedCells(bits, width, height, paddedRowBytes(width) * 8);
}

} // namespace lumetta
