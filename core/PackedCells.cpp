#include "PackedCells.h"

namespace lumetta {

Frame packedCells(std::string_view bits, int width, int height, std::size_t rowBits)
{
    const auto columns = static_cast<std::size_t>(width);
    Frame cells(columns * static_cast<std::size_t>(height));
    const auto *bytes = reinterpret_cast<const unsigned char *>(bits.data());
    for (std::size_t y = 0; y < static_cast<std::size_t>(height); ++y) {
        CellValue *row = cells.data() + y * columns;
        const std::size_t start = y * rowBits;
        for (std::size_t x = 0; x < columns; ++x) {
            const std::size_t at = start + x;
            row[x] = (bytes[at / 8] & (0x80u >> at % 8)) != 0 ? CellValue::Set : CellValue::Clear;
        }
    }
    return cells;
}

} // namespace lumetta
