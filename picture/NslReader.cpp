#include "NslReader.h"

namespace lumetta {
namespace {

constexpr std::size_t kChunkHeaderLength = 6;
// Logo suites write up to three chunks before the picture; a few more pass.
constexpr int kChunksBeforePicture = 7;
// Those hold a version, a phone model, a port, and gammu reads no chunk
// longer. The bound keeps the first chunk's size below what an IFF file has
// in its place, the letters of its type: the MIME database tells the two
// apart by it (PictureFormats.cpp).
constexpr std::size_t kLongestChunkBeforePicture = 504;

PictureParse<PictureHeader> startUpHeader(std::size_t at, std::size_t length)
{
    for (const StartUpScreen &screen : kStartUpScreens)
        if (screen.length == length) {
            PictureHeader header{PictureFormat::Nsl, PictureKind::StartUpLogo, screen.width,
                                 screen.height, 1};
            header.layout = CellLayout::Columns;
            header.cellsAt = at;
            header.frameLength = length;
            header.length = at + length;
            return header;
        }
    return PictureFailure{FailureKind::Malformed};
}

} // namespace

PictureParse<PictureHeader> parseNslHeader(std::string_view bytes)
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
        if (name == "NSLD")
            return startUpHeader(at, length);
        if (length > kLongestChunkBeforePicture)
            return PictureFailure{kNoPicture};
        at += length;
    }
    return PictureFailure{kNoPicture};
}

} // namespace lumetta
