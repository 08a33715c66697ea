#include "PackedCells.h"

namespace lumetta {
namespace {

CellValue bitCell(unsigned byte, unsigned mask)
{
    return (byte & mask) != 0 ? CellValue::Set : CellValue::Clear;
}

} // namespace

void unpackRows(std::string_view bits, int width, int height, std::size_t rowBits, CellValue *cells)
{
    const auto columns = static_cast<std::size_t>(width);
    const auto *bytes = reinterpret_cast<const unsigned char *>(bits.data());
    for (std::size_t y = 0; y < static_cast<std::size_t>(height); ++y) {
        CellValue *row = cells + y * columns;
        const std::size_t start = y * rowBits;
        for (std::size_t x = 0; x < columns; ++x) {
            const std::size_t at = start + x;
            row[x] = bitCell(bytes[at / 8], 0x80u >> at % 8);
        }
    }
}

void unpackColumns(std::string_view bits, int width, int height, CellValue *cells)
{
    const auto columns = static_cast<std::size_t>(width);
    // Row by row, so that both the bytes and the cells are taken in order.
    for (std::size_t y = 0; y < static_cast<std::size_t>(height); ++y) {
        const auto *band = reinterpret_cast<const unsigned char *>(bits.data()) + y / 8 * columns;
        CellValue *row = cells + y * columns;
        const unsigned mask = 1u << y % 8;
        for (std::size_t x = 0; x < columns; ++x)
            row[x] = bitCell(band[x], mask);
    }
}

} // namespace lumetta
