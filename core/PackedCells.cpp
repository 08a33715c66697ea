#include "PackedCells.h"

namespace lumetta {

Frame packedCells(std::string_view bits, int width, int height, std::size_t rowBits)
{
    Frame cells;
    cells.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        const std::size_t start = static_cast<std::size_t>(y) * rowBits;
        for (int x = 0; x < width; ++x) {
            const std::size_t at = start + static_cast<std::size_t>(x);
            const auto byte = static_cast<unsigned char>(bits[at / 8]);
            cells.push_back((byte >> (7 - at % 8)) & 1 ? CellValue::Set : CellValue::Clear);
        }
    }
    return cells;
}

} // namespace lumetta
