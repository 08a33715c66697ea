#pragma once

#include "Picture.h"

#include <cstddef>
#include <string>

namespace lumetta {

// How a format lays a frame's cells in its bytes.
enum class CellLayout
{
    // One bit a cell, the most significant the leftmost, each row starting
    // on a byte (NLM, NPM, OTB).
    PaddedRows,
    // An over-the-air bitmap: as PaddedRows, or, where the input ends at
    // width x height bits, all rows in one run of bits.
    PaddedRowsOrRun,
    // Eight rows of a column a byte, the least significant bit the top (NSL).
    Columns,
    // The viewer's logo line, in the text layout or a container (NOL, NGG).
    LogoLine,
};

// What a picture's header says, read without decoding a cell.
struct PictureHeader
{
    // A container's signature wins over the format a caller named.
    PictureFormat format;
    PictureKind kind;
    // As the decoded frames have them: NOL and NGG are always 72 x 14.
    int width;
    int height;
    // 1 to 256.
    std::size_t frameCount;
    // An operator logo container's network code, "MCC MNC" ("244 05").
    std::string networkCode = {};
    // A picture message's text, its bytes as the file holds them.
    std::string text = {};
    // The leading bytes the whole picture needs: nothing past them is read.
    // Fewer can be a whole picture only where the format allows (a logo
    // line, a cut container, an OTB without row padding).
    std::size_t length = 0;

    // Where the cells lie: frame f is frameLength bytes from
    // cellsAt + f x frameLength (not used for LogoLine).
    CellLayout layout = CellLayout::PaddedRows;
    std::size_t cellsAt = 0;
    std::size_t frameLength = 0;

    std::size_t cellsPerFrame() const
    {
        return static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    }
};

} // namespace lumetta
