#include "NslReader.h"

#include "PackedCells.h"

namespace lumetta {
namespace {

constexpr std::size_t kChunkHeaderLength = 6;
// Logo suites write up to three chunks before the picture; a few more pass.
constexpr int kChunksBeforePicture = 7;

struct Screen
{
    std::size_t length;
    int width;
    int height;
};

constexpr Screen kScreens[] = {{504, 84, 48}, {768, 96, 60}, {864, 96, 65}};

Frame columnCells(std::string_view bits, int width, int height)
{
    const auto columns = static_cast<std::size_t>(width);
    const auto rows = static_cast<std::size_t>(height);
    Frame cells(columns * rows);
    // Row by row, so that both the bytes and the cells are taken in order.
    for (std::size_t y = 0; y < rows; ++y) {
        const auto *band = reinterpret_cast<const unsigned char *>(bits.data()) + y / 8 * columns;
        CellValue *row = cells.data() + y * columns;
        const auto mask = static_cast<unsigned char>(1u << y % 8);
        for (std::size_t x = 0; x < columns; ++x)
            row[x] = (band[x] & mask) != 0 ? CellValue::Set : CellValue::Clear;
    }
    return cells;
}

PictureParse startUpPicture(std::size_t length, std::string_view bits)
{
    for (const Screen &screen : kScreens)
        if (screen.length == length) {
            Picture picture{
                PictureFormat::Nsl, PictureKind::StartUpLogo, screen.width, screen.height, {}};
            picture.frames.push_back(columnCells(bits, screen.width, screen.height));
            return picture;
        }
    return Failure{FailureKind::Malformed};
}

} // namespace

PictureParse parseNsl(std::string_view bytes)
{
    // Until its NSLD is found, whatever ends the file means there is none.
    constexpr FailureKind kNoPicture = FailureKind::NoStartUpPicture;
    // FORM's own length is not needed: the chunks follow its header.
    std::size_t at = kChunkHeaderLength;
    for (int chunk = 0; chunk <= kChunksBeforePicture; ++chunk) {
        if (bytes.size() < at + kChunkHeaderLength)
            return MoreBytes{at + kChunkHeaderLength, kNoPicture};
        const std::string_view name = bytes.substr(at, 4);
        const std::size_t length =
            static_cast<std::size_t>(static_cast<unsigned char>(bytes[at + 4])) << 8 |
            static_cast<unsigned char>(bytes[at + 5]);
        at += kChunkHeaderLength;
        if (name == "NSLD") {
            if (bytes.size() < at + length)
                return MoreBytes{at + length, FailureKind::Truncated};
            return startUpPicture(length, bytes.substr(at, length));
        }
        at += length;
    }
    return Failure{kNoPicture};
}

} // namespace lumetta
