#include "PackedCells.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace lumetta {
namespace {

static_assert(static_cast<int>(CellValue::Set) == static_cast<int>(CellValue::Clear) + 1,
              "a bit is added to Clear");

// Branch-free: the cells' bits follow no pattern a predictor could learn.
constexpr CellValue bitCell(unsigned byte, unsigned shift)
{
    return static_cast<CellValue>(static_cast<unsigned>(CellValue::Clear) + (byte >> shift & 1u));
}

// The eight cells of each byte value, the most significant bit first.
constexpr std::array<std::array<CellValue, 8>, 256> kByteCells = [] {
    std::array<std::array<CellValue, 8>, 256> cells{};
    for (unsigned byte = 0; byte < 256; ++byte)
        for (unsigned bit = 0; bit < 8; ++bit)
            cells[byte][bit] = bitCell(byte, 7 - bit);
    return cells;
}();

constexpr std::uint64_t kEachByte = 0x0101010101010101;

} // namespace

void unpackRows(std::string_view bits, int width, int height, std::size_t rowBits, CellValue *cells)
{
    const auto columns = static_cast<std::size_t>(width);
    const auto *bytes = reinterpret_cast<const unsigned char *>(bits.data());
    for (std::size_t y = 0; y < static_cast<std::size_t>(height); ++y) {
        CellValue *row = cells + y * columns;
        const std::size_t start = y * rowBits;
        if (start % 8 != 0) {
            for (std::size_t x = 0; x < columns; ++x) {
                const std::size_t at = start + x;
                row[x] = bitCell(bytes[at / 8], 7 - static_cast<unsigned>(at % 8));
            }
            continue;
        }
        // A row on whole bytes, as most are: eight cells a byte at once.
        const unsigned char *in = bytes + start / 8;
        std::size_t x = 0;
        for (; x + 8 <= columns; x += 8)
            std::memcpy(row + x, kByteCells[*in++].data(), 8);
        if (x < columns)
            std::memcpy(row + x, kByteCells[*in].data(), columns - x);
    }
}

void unpackColumns(std::string_view bits, int width, int height, CellValue *cells)
{
    const auto columns = static_cast<std::size_t>(width);
    const auto *bytes = reinterpret_cast<const unsigned char *>(bits.data());
    // Eight columns a step: each byte's bit drops to the bottom of that same
    // byte of the word, so the order of bytes in a word does not matter.
    const auto eightAt = [](const unsigned char *in, unsigned shift, CellValue *out) {
        std::uint64_t eight;
        std::memcpy(&eight, in, 8);
        eight = (eight >> shift & kEachByte) + kEachByte * static_cast<unsigned>(CellValue::Clear);
        std::memcpy(out, &eight, 8);
    };
    // Row by row, so that both the bytes and the cells are taken in order.
    for (std::size_t y = 0; y < static_cast<std::size_t>(height); ++y) {
        const unsigned char *band = bytes + y / 8 * columns;
        CellValue *row = cells + y * columns;
        const auto shift = static_cast<unsigned>(y % 8);
        if (columns < 8) {
            for (std::size_t x = 0; x < columns; ++x)
                row[x] = bitCell(band[x], shift);
            continue;
        }
        for (std::size_t x = 0; x + 8 <= columns; x += 8)
            eightAt(band + x, shift, row + x);
        // The last columns overlap the step before rather than go one by one.
        if (columns % 8 != 0)
            eightAt(band + columns - 8, shift, row + columns - 8);
    }
}

void packRows(const CellValue *cells, int width, int height, std::string &bits)
{
    const auto columns = static_cast<std::size_t>(width);
    const std::size_t start = bits.size();
    bits.resize(start + paddedRowBytes(width) * static_cast<std::size_t>(height), '\0');
    auto *out = reinterpret_cast<unsigned char *>(bits.data() + start);
    for (std::size_t y = 0; y < static_cast<std::size_t>(height);
         ++y, out += paddedRowBytes(width)) {
        const CellValue *row = cells + y * columns;
        for (std::size_t x = 0; x < columns; ++x)
            out[x / 8] |= static_cast<unsigned char>((row[x] == CellValue::Set) << (7 - x % 8));
    }
}

void packColumns(const CellValue *cells, int width, int height, std::string &bits)
{
    const auto columns = static_cast<std::size_t>(width);
    const std::size_t start = bits.size();
    bits.resize(start + (static_cast<std::size_t>(height) + 7) / 8 * columns, '\0');
    auto *out = reinterpret_cast<unsigned char *>(bits.data() + start);
    for (std::size_t y = 0; y < static_cast<std::size_t>(height); ++y) {
        unsigned char *band = out + y / 8 * columns;
        const CellValue *row = cells + y * columns;
        for (std::size_t x = 0; x < columns; ++x)
            band[x] |= static_cast<unsigned char>((row[x] == CellValue::Set) << (y % 8));
    }
}

} // namespace lumetta
